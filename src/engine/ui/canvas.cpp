/*
 * Derives one uniform scale from a window and divides the window by it, so the canvas equals the
 * design size on one axis and is at least that on the other.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace engine {

float Canvas::ScaleFor(int width, int height) {
  // A 3840 x 1080 window gives min(2, 1) = 1, so the canvas is 3840 x 1080.
  return std::min(width / kDesignSize.x, height / kDesignSize.y);
}

Vec2 Canvas::SizeFor(int width, int height) {
  float scale = ScaleFor(width, height);
  return {width / scale, height / scale};
}

void Canvas::Fit(int width, int height) {
  Node& node = GetNode();
  Vec2 size = SizeFor(width, height);
  if (node.Size() == size && node.Scale() == Vec2{1 / kPixelsPerUnit, 1 / kPixelsPerUnit}) return;
  node.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  node.SetPivot({0.5f, 0.5f});
  node.SetSizeDelta(size);
  node.SetAnchoredPosition({});
  node.SetScale(1 / kPixelsPerUnit);
}

void Canvas::Bind(Binder& binder) { binder.Field("order", sort_order_); }

}  // namespace engine
