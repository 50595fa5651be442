#pragma once
// The root of a layout drawn on the screen. It is sized to the design canvas
// (1920 x 1080, widened or heightened to the window's shape, never
// stretched) and scaled from design pixels to world units (100 a unit).
// Canvases draw in order of `SortOrder`, then of their scenes.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace engine {

class Canvas : public Component {
 public:
  QC_COMPONENT(Canvas)
  static constexpr Vec2 kDesignSize{1920, 1080};
  static constexpr float kPixelsPerUnit = 100;

  int SortOrder() const { return sort_order_; }
  void SetSortOrder(int order) { sort_order_ = order; }
  // The canvas size in design pixels for a window, and the window pixels a design pixel.
  static Vec2 SizeFor(int width, int height);
  static float ScaleFor(int width, int height);
  // Fits the node to a window of this size.
  void Fit(int width, int height);
  void Bind(Binder& binder) override;

 private:
  int sort_order_ = 0;
};

}  // namespace engine
