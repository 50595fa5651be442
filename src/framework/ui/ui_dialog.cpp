/*
 * Plays a dialog's show or dismiss animation and waits for the bound _OnShowed or _OnDismissed to
 * report its end.
 */
#include "framework/ui/ui_dialog.h"

#include "engine/anim/animator.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"

namespace framework {

void UIDialog::Bind(engine::Binder& binder) {
  binder.Method("_OnShowed", [this](std::string_view) { OnShowed(); });
  binder.Method("_OnDismissed", [this](std::string_view) { OnDismissed(); });
}

void UIDialog::Show(bool isShow) {
  if (!animator) animator = GetNode().GetComponent<engine::Animator>();
  if (isShow) {
    // Activated before the animation plays; on dismissal the node stays active until OnDismissed,
    // so the animation can be seen.
    GetNode().SetActive(true);
    animator->Play("DialogShow");
  } else {
    animator->Play("DialogDismiss");
  }
  // False while an animation runs; OnShowed or OnDismissed sets it to true.
  isAnimated_ = false;
}

void UIDialog::OnShowed() { isAnimated_ = true; }

void UIDialog::OnDismissed() {
  isAnimated_ = true;
  GetNode().SetActive(false);
}

}  // namespace framework
