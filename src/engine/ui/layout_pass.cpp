/*
 * Runs the layout over node trees, one axis after the other. RunIfDirty and RunNow both lead to
 * Run, which finds the nodes with rectangles and has RunAxes measure and arrange each. Groups do
 * their own arranging, with Sizes telling what a node asks for and Place and Resize writing the
 * result into its RectLayout.
 */
#include "engine/ui/layout_pass.h"

#include <algorithm>

#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/fit_content.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"

namespace engine {

namespace {

// Null both when the node lacks the component and when it is disabled, so callers treat the two
// alike.
template <typename T>
T* Enabled(const Node& node) {
  T* component = node.GetComponent<T>();
  return component && component->Enabled() ? component : nullptr;
}

void Measure(Node& node, Axis axis) {
  for (const auto& child : node.Children())
    if (child->ActiveSelf()) Measure(*child, axis);
  if (auto* group = Enabled<LayoutGroup>(node)) group->Measure(axis);
}

// The order matters: the node takes its fitted size first, its group then divides that size, and
// only then do the children arrange inside the rectangles they were given.
void Arrange(Node& node, Axis axis) {
  if (auto* fit = Enabled<FitContent>(node); fit && fit->Fits(axis))
    LayoutPass::Resize(node, axis, LayoutPass::Sizes(node, axis).preferred);
  if (auto* group = Enabled<LayoutGroup>(node)) group->Arrange(axis);
  for (const auto& child : node.Children())
    if (child->ActiveSelf()) Arrange(*child, axis);
}

// Widths must be fully arranged before heights are measured, because a label's height is asked at
// the node's current width.
void RunAxes(Node& root) {
  if (!root.HasRect()) return;
  for (Axis axis : {Axis::kHorizontal, Axis::kVertical}) {
    Measure(root, axis);
    Arrange(root, axis);
  }
}

}  // namespace

void LayoutPass::RunIfDirty(Runtime& runtime) {
  if (!runtime.TakeLayoutDirty()) return;
  for (const auto& scene : runtime.Scenes()) Run(scene->Root());
  Run(runtime.Persistent().Root());
}

void LayoutPass::Run(Node& root) {
  // A scene's root is a plain container without a rectangle; its children
  // are the layouts.
  if (!root.HasRect()) {
    for (const auto& child : root.Children())
      if (child->ActiveSelf()) Run(*child);
    return;
  }
  RunAxes(root);
}

// For a label in a column inside a fitted panel, the climb ends at the panel if the panel's parent
// neither groups nor fits.
void LayoutPass::RunNow(Node& node) {
  // Climb while the parent's layout depends on this node's sizes.
  Node* top = &node;
  while (Node* parent = top->Parent()) {
    if (!parent->HasRect() || !(Enabled<LayoutGroup>(*parent) || Enabled<FitContent>(*parent))) break;
    top = parent;
  }
  Run(*top);
}

// A label takes precedence over a group on the same node. The element then overrides value by
// value, and negative values leave what was found.
AxisSizes LayoutPass::Sizes(const Node& node, Axis axis) {
  AxisSizes sizes;
  auto* element = Enabled<LayoutElement>(node);
  if (auto* label = Enabled<Label>(node)) {
    // Heights are asked after widths are set, so wrapped text wraps at its width.
    Vec2 preferred = axis == Axis::kHorizontal ? label->PreferredSize() : label->PreferredSize(node.Size().x);
    sizes.preferred = Along(preferred, axis);
  } else if (auto* group = Enabled<LayoutGroup>(node)) {
    sizes = group->Measured(axis);
  } else {
    sizes.preferred = Along(element ? element->AuthoredSize() : node.Size(), axis);
  }
  if (element) {
    if (float minimum = Along(element->Minimum(), axis); minimum >= 0) sizes.minimum = minimum;
    if (float preferred = Along(element->Preferred(), axis); preferred >= 0) sizes.preferred = preferred;
    if (float flexible = Along(element->Flexible(), axis); flexible >= 0) sizes.flexible = flexible;
  }
  // A minimum of 50 raises a preferred 30 to 50.
  sizes.preferred = std::max(sizes.preferred, sizes.minimum);
  return sizes;
}

// Nothing is arranged between the two measurements, so wrapped text is measured at the widths the
// nodes have now.
Vec2 LayoutPass::PreferredSize(Node& node) {
  Measure(node, Axis::kHorizontal);
  Measure(node, Axis::kVertical);
  return {Sizes(node, Axis::kHorizontal).preferred, Sizes(node, Axis::kVertical).preferred};
}

// Positions refer to the pivot. With start 10 and pivot 0.5, a width of 100 gives x 60, and a
// height of 40 gives y -30, since y points up from the top edge.
void LayoutPass::Place(Node& child, Axis axis, float start, float size) {
  RectLayout& layout = child.Layout();
  if (axis == Axis::kHorizontal) {
    layout.anchor_min.x = layout.anchor_max.x = 0;
    layout.size_delta.x = size;
    layout.anchored_position.x = start + layout.pivot.x * size;
  } else {
    layout.anchor_min.y = layout.anchor_max.y = 1;
    layout.size_delta.y = size;
    layout.anchored_position.y = -(start + (1 - layout.pivot.y) * size);
  }
}

void LayoutPass::Resize(Node& node, Axis axis, float size) {
  RectLayout& layout = node.Layout();
  // The span is the part of the size that comes from the anchors. A size of 300 with a delta of
  // -20 has a span of 320, so resizing to 200 sets the delta to -120.
  float span = Along(node.Size(), axis) - Along(layout.size_delta, axis);
  Along(layout.size_delta, axis) = size - span;
}

// Without a runtime this does nothing, so settings can be changed before one exists.
void LayoutPass::MarkDirty() {
  if (Runtime::Exists()) Runtime::Current().MarkLayoutDirty();
}

}  // namespace engine
