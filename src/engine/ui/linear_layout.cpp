/*
 * Spreads the children a group gets from FlowChildren along one axis and aligns them across the
 * other. A measuring pass (ComputeSizes) adds up what the children ask for, and an arranging pass
 * (Arrange) hands out the room there is. Both read each child through ChildSizes, so the control
 * and expand settings count the same in each.
 */
#include "engine/ui/linear_layout.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"

namespace engine {

void LinearLayout::SetSpacing(float spacing) { LayoutPass::Change(spacing_, spacing); }

void LinearLayout::SetControlSize(bool width, bool height) {
  // Index 0 is width and 1 is height; the getters index by casting Axis to int, so the horizontal
  // axis must be 0.
  LayoutPass::Change(control_[0], width);
  LayoutPass::Change(control_[1], height);
}

void LinearLayout::SetExpandChildren(bool width, bool height) {
  LayoutPass::Change(expand_[0], width);
  LayoutPass::Change(expand_[1], height);
}

AxisSizes LinearLayout::ChildSizes(const Node& child, Axis axis) const {
  AxisSizes sizes;
  if (ControlsSize(axis)) {
    sizes = LayoutPass::Sizes(child, axis);
  } else {
    float size = Along(child.Size(), axis);
    // Minimum equals preferred, so a child that is not controlled has nothing to give up when room
    // is short.
    sizes = {size, size, 0};
  }
  if (ExpandsChildren(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
  return sizes;
}

AxisSizes LinearLayout::ComputeSizes(Axis axis) const {
  auto children = FlowChildren();
  float padding = PaddingTotal(axis);
  // Starting from the padding makes an empty group ask for its padding alone. With padding 20,
  // spacing 10 and children of 100 and 50, the flow axis asks for 20 + 150 + 10 = 180, the other
  // axis for 20 + 100 = 120.
  AxisSizes total{padding, padding, 0};
  for (Node* child : children) {
    AxisSizes sizes = ChildSizes(*child, axis);
    if (axis == axis_) {
      total.minimum += sizes.minimum;
      total.preferred += sizes.preferred;
      total.flexible += sizes.flexible;
    } else {
      total.minimum = std::max(total.minimum, padding + sizes.minimum);
      total.preferred = std::max(total.preferred, padding + sizes.preferred);
      total.flexible = std::max(total.flexible, sizes.flexible);
    }
  }
  if (axis == axis_ && children.size() > 1) {
    float gaps = spacing_ * static_cast<float>(children.size() - 1);
    total.minimum += gaps;
    total.preferred += gaps;
  }
  return total;
}

void LinearLayout::Arrange(Axis axis) {
  if (axis == axis_)
    ArrangeFlow(axis);
  else
    ArrangeAcross(axis);
}

void LinearLayout::ArrangeFlow(Axis axis) {
  auto children = FlowChildren();
  // Also keeps the unsigned size() - 1 below from wrapping round.
  if (children.empty()) return;
  std::vector<AxisSizes> sizes;
  AxisSizes sum;
  for (Node* child : children) {
    sizes.push_back(ChildSizes(*child, axis));
    sum.minimum += sizes.back().minimum;
    sum.preferred += sizes.back().preferred;
    sum.flexible += sizes.back().flexible;
  }
  float available = InnerSize(axis) - spacing_ * static_cast<float>(children.size() - 1);
  // Short of room: every child gives up the same share of what it has
  // beyond its minimum. With room to spare: the flexible ones share it.
  float shrink = 1;
  // Minimums 50 and 100, preferred 100 and 200, 225 available: shrink is 75 / 150 = 0.5, so the
  // slots are 75 and 150. Below the minimum total it stays 0 and the row overflows.
  if (available < sum.preferred && sum.preferred > sum.minimum)
    shrink = std::clamp((available - sum.minimum) / (sum.preferred - sum.minimum), 0.0f, 1.0f);
  float spare = std::max(0.0f, available - sum.preferred);
  float position = PaddingStart(axis);
  // With no flexible child to take the spare room, the whole row shifts by its aligned share.
  if (sum.flexible <= 0) position += spare * AlignmentShare(axis);
  for (size_t i = 0; i < children.size(); ++i) {
    const AxisSizes& child = sizes[i];
    float slot = available < sum.preferred ? Lerp(child.minimum, child.preferred, shrink) : child.preferred;
    if (sum.flexible > 0) slot += spare * child.flexible / sum.flexible;
    if (ControlsSize(axis)) {
      LayoutPass::Place(*children[i], axis, position, slot);
    } else {
      float own = Along(children[i]->Size(), axis);
      LayoutPass::Place(*children[i], axis, position + (slot - own) * AlignmentShare(axis), own);
    }
    position += slot + spacing_;
  }
}

void LinearLayout::ArrangeAcross(Axis axis) {
  float inner = InnerSize(axis);
  for (Node* child : FlowChildren()) {
    AxisSizes sizes = ChildSizes(*child, axis);
    float size = Along(child->Size(), axis);
    if (ControlsSize(axis)) {
      float most = sizes.flexible > 0 ? inner : sizes.preferred;
      // The minimum wins over the inner size, so such a child overflows.
      size = std::max(sizes.minimum, std::min(inner, most));
    }
    LayoutPass::Place(*child, axis, PaddingStart(axis) + (inner - size) * AlignmentShare(axis), size);
  }
}

}  // namespace engine
