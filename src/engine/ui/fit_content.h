#pragma once
// Sizes its node to what its content asks for (its group's or text's
// preferred size, see LayoutPass), on the chosen axes; the other axes keep
// their anchors. It wins over an enclosing group that controls the node's
// size. Attribute fit="horizontal|vertical|both" on any element.
#include "engine/scene/component.h"
#include "engine/ui/layout_axis.h"

namespace engine {

class FitContent : public Component {
 public:
  QC_COMPONENT(FitContent)
  bool Fits(Axis axis) const { return axis == Axis::kHorizontal ? horizontal_ : vertical_; }
  void SetFit(bool horizontal, bool vertical);

  // Fields "horizontal" and "vertical".
  void Bind(Binder& binder) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool horizontal_ = false;
  bool vertical_ = false;
};

}  // namespace engine
