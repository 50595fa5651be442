#pragma once
// The aim mark of a lobbed skill: a pooled object whose lines (on it or its
// children: an outline under a colour, say) draw the lob ahead, twenty
// points from just past the gun tip to where it lands. It is not scaled:
// the points say where the lob goes.
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "match/rules/arc.h"

namespace Ravok::Controller {

struct ArcPreview {
  // Draws `arc` on the mark's lines; a mark without a line shows nothing.
  static void Show(engine::Node& mark, const match::Arc& arc);
};

}  // namespace Ravok::Controller
