#pragma once
// Base of the components that size and place their node's children: rows,
// columns and grids. A group lays out the children that are active and not
// marked `ignore-layout`, in sibling order (or reversed), inside its
// rectangle less the padding. Children are anchored to the group's top-left
// corner while it drives them. The layout pass calls `Measure` and `Arrange`.
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_axis.h"

namespace engine {

// Insets of a rectangle, in the node's units.
struct Padding {
  float left = 0, top = 0, right = 0, bottom = 0;
  constexpr bool operator==(const Padding&) const = default;
};

class LayoutGroup : public Component {
 public:
  const Padding& GetPadding() const { return padding_; }
  void SetPadding(Padding padding);
  // Where the children sit when they leave room, as an anchor: (0, 1) top
  // left, (0.5, 0.5) centre, (1, 0) bottom right.
  Vec2 ChildAlignment() const { return alignment_; }
  void SetChildAlignment(Vec2 alignment);
  bool Reversed() const { return reversed_; }
  void SetReversed(bool reversed);

  // Takes the group's own sizes along `axis` from its children's; the
  // children have been measured already.
  void Measure(Axis axis) { measured_[static_cast<int>(axis)] = ComputeSizes(axis); }
  const AxisSizes& Measured(Axis axis) const { return measured_[static_cast<int>(axis)]; }
  // Sizes and places the children along `axis` inside the node's rectangle.
  virtual void Arrange(Axis axis) = 0;

 protected:
  virtual AxisSizes ComputeSizes(Axis axis) const = 0;
  // The children the group lays out, in flow order.
  std::vector<Node*> FlowChildren() const;
  float PaddingStart(Axis axis) const { return axis == Axis::kHorizontal ? padding_.left : padding_.top; }
  float PaddingTotal(Axis axis) const {
    return axis == Axis::kHorizontal ? padding_.left + padding_.right : padding_.top + padding_.bottom;
  }
  // The alignment as a share of the free room before the children, from the
  // left or top edge.
  float AlignmentShare(Axis axis) const {
    return axis == Axis::kHorizontal ? alignment_.x : 1 - alignment_.y;
  }
  // Space inside the padding along `axis`.
  float InnerSize(Axis axis) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  Padding padding_;
  Vec2 alignment_{0, 1};
  bool reversed_ = false;
  AxisSizes measured_[2];
};

}  // namespace engine
