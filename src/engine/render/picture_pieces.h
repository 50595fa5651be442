#pragma once
// A picture drawn whole over a rectangle: as one quad, or, where the draw
// list asks for it, by the picture's pieces (Sprite::pieces), which cover
// the same pixels with the same texture coordinates but leave its clear
// parts out and draw its solid parts without blending.
#include "engine/scene/math.h"

namespace engine {

class DrawList;
struct Sprite;

// `local` is in the space `world` maps to world units, y up; `uv` is what of
// the texture the rectangle shows (the pieces are used only when it is the
// whole picture). `opaque` draws the whole rectangle without blending.
void AddPicture(DrawList& list, const Sprite& sprite, const Affine& world, Rect local, Rect uv, Color color,
                bool opaque = false);

}  // namespace engine
