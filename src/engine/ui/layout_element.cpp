#include "engine/ui/layout_element.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/layout_pass.h"

namespace engine {

void LayoutElement::SetMinimum(Vec2 size) {
  if (minimum_ == size) return;
  minimum_ = size;
  LayoutPass::MarkDirty();
}

void LayoutElement::SetPreferred(Vec2 size) {
  if (preferred_ == size) return;
  preferred_ = size;
  LayoutPass::MarkDirty();
}

void LayoutElement::SetFlexible(Vec2 weights) {
  if (flexible_ == weights) return;
  flexible_ = weights;
  LayoutPass::MarkDirty();
}

void LayoutElement::SetIgnoreLayout(bool ignore) {
  if (ignore_layout_ == ignore) return;
  ignore_layout_ = ignore;
  LayoutPass::MarkDirty();
}

Vec2 LayoutElement::AuthoredSize() const {
  if (!authored_) authored_ = GetNode().Size();
  return *authored_;
}

void LayoutElement::Bind(Binder& binder) {
  binder.Field("minimum", minimum_).Field("preferred", preferred_).Field("flexible", flexible_);
  binder.Field("ignore-layout", ignore_layout_);
}

void LayoutElement::OnEnable() { GetNode().MarkLayoutDirty(); }
void LayoutElement::OnDisable() { GetNode().MarkLayoutDirty(); }

}  // namespace engine
