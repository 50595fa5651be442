/*
 * Stores the size overrides that LayoutPass::Sizes reads. Setters ask for a pass only on a real
 * change, while enabling and disabling always do, since a disabled element is ignored.
 */
#include "engine/ui/layout_element.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"

namespace engine {

void LayoutElement::SetMinimum(Vec2 size) { LayoutPass::Change(minimum_, size); }

void LayoutElement::SetPreferred(Vec2 size) { LayoutPass::Change(preferred_, size); }

void LayoutElement::SetFlexible(Vec2 weights) { LayoutPass::Change(flexible_, weights); }

void LayoutElement::SetIgnoreLayout(bool ignore) { LayoutPass::Change(ignore_layout_, ignore); }

// The first call stores both axes for good, so it must come before a group resizes the node.
Vec2 LayoutElement::AuthoredSize() const {
  if (!authored_) authored_ = GetNode().Size();
  return *authored_;
}

void LayoutElement::Bind(Binder& binder) {
  binder.Field("minimum", minimum_).Field("preferred", preferred_).Field("flexible", flexible_);
  binder.Field("ignore-layout", ignore_layout_);
}

void LayoutElement::OnEnable() { LayoutPass::MarkDirty(); }
void LayoutElement::OnDisable() { LayoutPass::MarkDirty(); }

}  // namespace engine
