#pragma once
// The frame's geometry, batched: quads that share a texture and blending go
// to the GPU in one call. Graphics add quads in world units; the list maps
// them to window pixels through the view. Clip rectangles (window pixels)
// nest.
#include <cstdint>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Texture;

// How world units map to the window: the camera's centre and pixels a unit.
struct View {
  int width = 1280, height = 720;  // window pixels
  Vec2 center;                     // world units
  float pixels_per_unit = 100;
  Vec2 ToPixels(Vec2 world) const {
    return {width * 0.5f + (world.x - center.x) * pixels_per_unit,
            height * 0.5f - (world.y - center.y) * pixels_per_unit};
  }
  Vec2 ToWorld(Vec2 pixels) const {
    return {(pixels.x - width * 0.5f) / pixels_per_unit + center.x,
            (height * 0.5f - pixels.y) / pixels_per_unit + center.y};
  }
};

struct Vertex {
  float x, y;  // window pixels
  float u, v;  // texture coordinates
  uint8_t r, g, b, a;
};

class DrawList {
 public:
  struct Batch {
    Texture* texture = nullptr;  // nullptr: flat colour
    bool opaque = false;
    Rect clip;  // window pixels; width 0 = none
    std::vector<Vertex> vertices;
    std::vector<int> indices;
  };

  void Reset(const View& view);
  // Whether a picture is drawn by its pieces (see picture_pieces.h): where
  // the back end shades every pixel a quad covers, not where it copies.
  void SetSplitsPictures(bool splits) { splits_pictures_ = splits; }
  bool SplitsPictures() const { return splits_pictures_; }
  // Maps later quads through another view (the world's camera, then the UI's).
  void SetView(const View& view) { view_ = view; }
  const View& GetView() const { return view_; }
  Vec2 ToPixels(Vec2 world) const { return view_.ToPixels(world); }
  // A quad from four corners in window pixels (lower left, lower right,
  // upper right, upper left) and texture coordinates of the same corners.
  void Quad(Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color, bool opaque = false);
  // A rectangle in a graphic's own units, placed by its world transform.
  void Quad(Texture* texture, const Affine& world, Rect local, Rect uv, Color color, bool opaque = false);
  // The same with a texture coordinate for each corner; a triangle repeats
  // its last corner.
  void Quad(Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
            bool opaque = false);
  // Cuts away, column by column, the rows of large axis-aligned quads that
  // quads drawn after them without blending cover whole (a sky behind the
  // solid parts of the hills before it), so that those pixels are filled
  // once. Only where pictures are split (see SetSplitsPictures); what shows
  // is the same.
  void TrimHidden();
  void PushClip(Rect pixels);
  void PopClip();
  // True when a rectangle in window pixels is entirely clipped away.
  bool Culled(const Rect& pixels) const;
  const std::vector<Batch>& Batches() const { return batches_; }
  int QuadCount() const { return quads_; }

 private:
  View view_;
  std::vector<Batch> batches_;
  std::vector<Rect> clips_;
  int quads_ = 0;
  bool splits_pictures_ = false;
};

}  // namespace engine
