#include "framework/core/framework_hooks.h"

namespace framework {

FrameworkHooks& FrameworkHooks::Current() {
  static FrameworkHooks hooks;
  return hooks;
}

void FrameworkHooks::Reset() { Current() = FrameworkHooks(); }

void FrameworkHooks::PostUiEvent(UiEvent event) {
  // A copy, so that a listener may replace the hook while it runs.
  auto post = Current().post_ui_event;
  if (post) post(event);
}

}  // namespace framework
