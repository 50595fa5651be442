/*
 * Holds the settings shared by layout groups and picks the children they arrange. Changed
 * settings, enabling and disabling ask for a new pass.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_pass.h"

namespace engine {

void LayoutGroup::OnEnable() { LayoutPass::MarkDirty(); }
void LayoutGroup::OnDisable() { LayoutPass::MarkDirty(); }

void LayoutGroup::SetPadding(Padding padding) { LayoutPass::Change(padding_, padding); }

void LayoutGroup::SetChildAlignment(Vec2 alignment) { LayoutPass::Change(alignment_, alignment); }

void LayoutGroup::SetReversed(bool reversed) { LayoutPass::Change(reversed_, reversed); }

// The pointers are borrowed from the node's children, so use the list before the tree changes.
std::vector<Node*> LayoutGroup::FlowChildren() const {
  std::vector<Node*> children;
  for (const auto& child : GetNode().Children()) {
    // The own flag, not the hierarchy's: a panel laid out before it is shown
    // must see the same children as after.
    if (!child->ActiveSelf() || child->DestroyPending()) continue;
    auto* element = child->GetComponent<LayoutElement>();
    // A disabled element has no say, so its node stays in the flow.
    if (element && element->Enabled() && element->IgnoreLayout()) continue;
    children.push_back(child.get());
  }
  if (reversed_) std::reverse(children.begin(), children.end());
  return children;
}

float LayoutGroup::InnerSize(Axis axis) const {
  // Padding wider than the node leaves 0, not a negative size: 100 less 60 and 60 gives 0.
  return std::max(0.0f, Along(GetNode().Size(), axis) - PaddingTotal(axis));
}

}  // namespace engine
