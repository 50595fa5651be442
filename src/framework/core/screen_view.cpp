#include "framework/core/screen_view.h"

#include "framework/core/mono_instance.h"

namespace framework {

void ScreenView::Show() { AttachToStack(); }

bool ScreenView::Close() {
  DetachFromStack();
  return true;
}

void ScreenView::AttachToStack() { MonoInstance::Instance().AttachIEscapable(*this); }

void ScreenView::DetachFromStack() {
  // No host is made only to leave it: a new one's list is empty, and at the
  // end of the run the host may already be gone.
  if (MonoInstance* host = MonoInstance::Existing()) host->DetachIEscapable(*this);
}

void ScreenView::InitGameScriptInAwake() {
  BaseView::InitGameScriptInAwake();
  AttachToStack();
}

void ScreenView::DestroyGameScript() {
  BaseView::DestroyGameScript();
  DetachFromStack();
}

}  // namespace framework
