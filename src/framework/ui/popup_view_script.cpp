/*
 * Runs one message dialog from opening to destruction. Awake fits the backdrop, Start puts the
 * closing step on the three buttons, and OnShow scales the dialog in and starts the countdown. A
 * click and the countdown both end in OnClose, which destroys the node.
 */
#include "framework/ui/popup_view_script.h"

#include "engine/anim/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/transform_utils.h"

namespace framework {
namespace {

constexpr float kScaleInSeconds = 0.3f;

}  // namespace

void PopupViewScript::Bind(engine::Binder& binder) {
  binder.Bind("ButtonOk", ButtonOk).Bind("ButtonCancel", ButtonCancel).Bind("ButtonOkFull", ButtonOkFull);
  binder.Bind("content", txt_Content).Bind("title", txt_Title).Bind("scaled", objScale);
  binder.Bind("backdrop", Background);
  binder.Field("wait", WAIT_TIME);
}

void PopupViewScript::Awake() { TransformUtils::FitToParent(*Background, GetNode()); }

// Added here, after the caller's listeners, so that a click runs the
// caller's step before the dialog goes.
void PopupViewScript::Start() {
  for (auto* button : {&ButtonOk, &ButtonCancel, &ButtonOkFull})
    (*button)->AddListener([this] { OnClose(); });
}

void PopupViewScript::OnShow() {
  isOpen_ = true;
  engine::Tween::Scale(*objScale, 1.0f, kScaleInSeconds);
  if (WAIT_TIME > 0) {
    // A repeated OnShow starts the countdown afresh instead of leaving two running.
    StopRoutine(IEClosePopup);
    IEClosePopup = StartRoutine(ClosePopup(WAIT_TIME));
  }
}

engine::Routine PopupViewScript::ClosePopup(float seconds) {
  co_await engine::Seconds(seconds);
  if (CallbackNoAction) CallbackNoAction();
  // CallbackNoAction may have closed the dialog itself, so its state is tested after the call.
  if (isOpen_ && IsLive()) OnClose();
}

void PopupViewScript::OnClose() {
  StopRoutine(IEClosePopup);
  isOpen_ = false;
  GetNode().Destroy();
}

}  // namespace framework
