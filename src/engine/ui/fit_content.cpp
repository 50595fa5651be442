/*
 * Holds the per-axis fit switches and marks the layout dirty when the component is enabled or
 * disabled, so that sizes are worked out again.
 */
#include "engine/ui/fit_content.h"

#include "engine/scene/binder.h"
#include "engine/ui/layout_pass.h"

namespace engine {

void FitContent::SetFit(bool horizontal, bool vertical) {
  LayoutPass::Change(horizontal_, horizontal);
  LayoutPass::Change(vertical_, vertical);
}

void FitContent::Bind(Binder& binder) {
  binder.Field("horizontal", horizontal_).Field("vertical", vertical_);
}

void FitContent::OnEnable() { LayoutPass::MarkDirty(); }
void FitContent::OnDisable() { LayoutPass::MarkDirty(); }

}  // namespace engine
