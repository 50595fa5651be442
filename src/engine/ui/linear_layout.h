#pragma once
// Lays children one after another along an axis, `spacing` apart: left to
// right for a row, top to bottom for a column. Along each axis the group may
// control its children's sizes (from what they ask for, see LayoutPass) and
// may expand them to share the spare room; a child it does not control keeps
// its size and is aligned in its slot. When the children ask for more than
// there is, controlled sizes shrink from preferred towards minimum.
#include "engine/ui/layout_group.h"

namespace engine {

class LinearLayout : public LayoutGroup {
 public:
  Axis FlowAxis() const { return axis_; }
  float Spacing() const { return spacing_; }
  void SetSpacing(float spacing);
  bool ControlsSize(Axis axis) const { return control_[static_cast<int>(axis)]; }
  void SetControlSize(bool width, bool height);
  bool ExpandsChildren(Axis axis) const { return expand_[static_cast<int>(axis)]; }
  void SetExpandChildren(bool width, bool height);

  void Arrange(Axis axis) override;

 protected:
  explicit LinearLayout(Axis axis) : axis_(axis) {}
  AxisSizes ComputeSizes(Axis axis) const override;

 private:
  AxisSizes ChildSizes(const Node& child, Axis axis) const;
  void ArrangeFlow(Axis axis);
  void ArrangeAcross(Axis axis);

  Axis axis_;
  float spacing_ = 0;
  bool control_[2] = {false, false};
  bool expand_[2] = {false, false};
};

}  // namespace engine
