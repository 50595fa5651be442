/*
 * Keeps one live component in a static handle and drives its messages through bound child nodes.
 * Both dialog calls go through MakeDialog, which clears open popups and instantiates the template;
 * they then fill in the text, choose the visible buttons and call OnShow last. The toast, the
 * notice and the loading time-out run as routines whose ids are kept, so that a new request can
 * stop the one before it. Awake claims the handle, Start makes the node persist and OnDestroy
 * gives the handle up.
 */
#include "framework/ui/dialog_ex_view_script.h"

#include <fmt/format.h>

#include <exception>

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "engine/ui/tooltip.h"
#include "framework/core/string_const.h"
#include "framework/ui/popup_view_script.h"
#include "framework/ui/transform_utils.h"

namespace framework {
namespace {

constexpr char kTag[] = "DialogExViewScript";
constexpr double kLoadingSeconds = 20;
constexpr double kSecondPressSeconds = 1;
constexpr float kNoticeHidden = 800, kNoticeShown = 350;  // local y
constexpr float kNoticeSlide = 0.3f;
constexpr double kNoticeSeconds = 2.5;
constexpr double kToastSeconds = 3.5;  // a long system toast
constexpr float kToastFade = 0.2f;

engine::Handle<DialogExViewScript>& Live() {
  static engine::Handle<DialogExViewScript> live;
  return live;
}

// The label of a dialog button.
void SetButtonLabel(engine::Button& button, const std::string& text) {
  // A button with no label beneath it is left as it is.
  if (auto* label = button.GetNode().GetComponentInChildren<engine::Label>(true)) label->SetText(text);
}

}  // namespace

DialogExViewScript* DialogExViewScript::Instance() { return Live().Get(); }

void DialogExViewScript::Bind(engine::Binder& binder) {
  binder.Bind("Loading", Loading).Bind("Notify", Notify).Bind("Notify/text", txtNotify);
  binder.Bind("TranNomal", TranNomal)
      .Bind("TranImportant", TranImportant)
      .Bind("TranPrioritize", TranPrioritize);
  binder.Bind("ItemDescription", itemDescription_).Bind("Toast", Toast).Bind("Toast", toastGroup_);
  binder.Bind("Toast/text", toastText_);
  binder.Field("template", template_file_);
}

void DialogExViewScript::Awake() {
  // A second copy destroys its own node and returns before it can take the handle. Start, Update
  // and OnDestroy compare against Instance() so that such a copy does nothing there either.
  if (Live()) {
    GetNode().DestroyNow();
    return;
  }
  Live() = this;
}

// Moving the node out of its scene waits for Start: Awake runs while the
// scene is still being brought to life.
void DialogExViewScript::Start() {
  if (Instance() == this) GetNode().KeepAcrossScenes();
}

void DialogExViewScript::OnDestroy() {
  // Without this check, the destruction of a rejected copy would clear the handle of the live
  // service.
  if (Instance() == this) Live().Reset();
}

void DialogExViewScript::Update() {
  if (Instance() != this || !engine::Input::KeyDown("Escape")) return;
  double now = engine::Clock::Current().Time();
  // After a press at 10.0 s, one at 10.8 s quits, while one at 11.5 s shows the toast again and
  // becomes the new first press.
  if (!_timePressEscape || now - *_timePressEscape > kSecondPressSeconds) {
    // The earlier toast routine still has a fade and a hide to come, which would cut the new toast
    // short.
    StopRoutine(toastRoutine_);
    toastRoutine_ = StartRoutine(ShowToast());
    _timePressEscape = now;
  } else {
    engine::Runtime::Current().RequestQuit();
  }
}

engine::Routine DialogExViewScript::ShowToast() {
  toastText_->SetText(fmt::format("@{}", StringConst::PRESS_QUIT_WARNING));
  Toast->SetActive(true);
  // A fade left from an earlier toast would go on changing the alpha, so it is ended before the
  // alpha is reset.
  engine::Tweens::Kill(*toastGroup_);
  toastGroup_->SetAlpha(0);
  engine::Tween::Fade(*toastGroup_, 1, kToastFade);
  // Waits 3.3 s from the start of the fade-in, so that the 0.2 s fade-out ends at 3.5 s and the
  // node is switched off only after it.
  co_await engine::Seconds(kToastSeconds - kToastFade);
  engine::Tween::Fade(*toastGroup_, 0, kToastFade);
  co_await engine::Seconds(kToastFade);
  Toast->SetActive(false);
}

// Returns nullptr when the template cannot be instantiated or has no PopupViewScript on its root.
// The dialogs open before the call are gone by then, so callers must test the result before they
// touch it.
PopupViewScript* DialogExViewScript::MakeDialog(depth depth) {
  // A depth that matches no case leaves this node as the parent.
  engine::Node* parent = &GetNode();
  switch (depth) {
    case depth::prioritize: parent = TranPrioritize.Get(); break;
    case depth::important: parent = TranImportant.Get(); break;
    case depth::nomarl: parent = TranNomal.Get(); break;
  }
  // This has to run before the template is instantiated, or the search would find the new popup
  // and destroy it too.
  for (auto* open : engine::Runtime::Current().FindAll<PopupViewScript>())
    if (open->HasNode()) open->GetNode().DestroyNow();
  engine::Node* made = nullptr;
  try {
    made = &engine::LayoutLoader::Global().Instantiate(template_file_, *parent);
  } catch (const std::exception& error) {
    engine::Log::Error(kTag, "LoadAB Popup not found! ({})", error.what());
    return nullptr;
  }
  auto* dialog = made->GetComponent<PopupViewScript>();
  if (!dialog) {
    engine::Log::Error(kTag, "LoadAB Popup not found! ({} has no PopupViewScript)", template_file_);
    // The instance already hangs under its layer, so it is destroyed here rather than left there
    // with nothing to close it.
    made->DestroyNow();
    return nullptr;
  }
  TransformUtils::FitToParent(*made, *parent);
  made->SetScale(1);
  made->SetRotation(0);
  return dialog;
}

PopupViewScript* DialogExViewScript::ShowDialog(const std::string& Msg, std::function<void()> OkClick,
                                                const std::string& /*Tittle*/, const std::string& OkLabel,
                                                bool /*Cancelable*/, depth depth, float time) {
  PopupViewScript* dialog = MakeDialog(depth);
  if (!dialog) return nullptr;
  dialog->WAIT_TIME = time;
  dialog->txt_Content->SetText(Msg);
  // ShowDialog uses ButtonOkFull alone and ShowFullPopup uses the other two. Both set all three
  // active states, so the result does not depend on how the template leaves them.
  dialog->ButtonOkFull->GetNode().SetActive(true);
  SetButtonLabel(*dialog->ButtonOkFull, OkLabel);
  // An empty std::function throws when called, so it is never added as a listener.
  if (OkClick) dialog->ButtonOkFull->AddListener(std::move(OkClick));
  dialog->ButtonOk->GetNode().SetActive(false);
  dialog->ButtonCancel->GetNode().SetActive(false);
  // OnShow comes after the time, text and buttons are set, so that it finds them in their final
  // state.
  dialog->OnShow();
  return dialog;
}

PopupViewScript* DialogExViewScript::ShowFullPopup(const std::string& Msg, std::function<void()> OkClick,
                                                   std::function<void()> CancelClick,
                                                   const std::string& /*Tittle*/, const std::string& OkLabel,
                                                   const std::string& CancelLabel, bool /*Cancelable*/,
                                                   depth depth, float time,
                                                   std::function<void()> CallbackNoAction) {
  PopupViewScript* dialog = MakeDialog(depth);
  if (!dialog) return nullptr;
  dialog->CallbackNoAction = std::move(CallbackNoAction);
  dialog->WAIT_TIME = time;
  dialog->txt_Content->SetText(Msg);
  dialog->ButtonOkFull->GetNode().SetActive(false);
  dialog->ButtonOk->GetNode().SetActive(true);
  SetButtonLabel(*dialog->ButtonOk, OkLabel);
  if (OkClick) dialog->ButtonOk->AddListener(std::move(OkClick));
  dialog->ButtonCancel->GetNode().SetActive(true);
  SetButtonLabel(*dialog->ButtonCancel, CancelLabel);
  if (CancelClick) dialog->ButtonCancel->AddListener(std::move(CancelClick));
  dialog->OnShow();
  return dialog;
}

void DialogExViewScript::ShowLoading(bool isShow) {
  try {
    // Stopping the pending hide gives every show its full 20 s: shown at 0 s and again at 15 s,
    // the overlay goes at 35 s. An explicit hide leaves no timer behind.
    StopRoutine(mIEnumLoading);
    if (isShow) mIEnumLoading = StartRoutine(HideLoadingLater());
    if (Loading) Loading->SetActive(isShow);
  } catch (const std::exception& error) {
    engine::Log::Error(kTag, "exception : {}", error.what());
  }
}

bool DialogExViewScript::IsLoadingShown() const { return Loading && Loading->ActiveSelf(); }

engine::Routine DialogExViewScript::HideLoadingLater() {
  co_await engine::Seconds(kLoadingSeconds);
  if (Loading) Loading->SetActive(false);
}

void DialogExViewScript::ShowNotification(const std::string& Msg) {
  if (!Notify) return;
  // The earlier routine may still be waiting to slide its notice out, and would pull the new one
  // away early.
  StopRoutine(mIEnumNoti);
  mIEnumNoti = StartRoutine(SlideNotice(Msg));
}

// The text is taken by value because the routine can outlive the caller's string.
engine::Routine DialogExViewScript::SlideNotice(std::string message) {
  // A slide still under way would compete with the new one for the position, so it ends before the
  // jump back to the hidden place.
  engine::Tweens::Kill(*Notify);
  Notify->SetAnchoredPosition({0, kNoticeHidden});
  txtNotify->SetText(std::move(message));
  engine::Tween::Anchored(*Notify, {0, kNoticeShown}, kNoticeSlide).Ease(engine::Ease::InOutBack);
  // The 2.5 s include the 0.3 s slide-in, so the notice rests for about 2.2 s. The slide-out is
  // started but not awaited.
  co_await engine::Seconds(kNoticeSeconds);
  engine::Tween::Anchored(*Notify, {0, kNoticeHidden}, kNoticeSlide).Ease(engine::Ease::InOutBack);
}

void DialogExViewScript::ShowItemDescription(const std::string& mgs, engine::Vec2 pos) {
  itemDescription_->Show(mgs, pos);
}

void DialogExViewScript::HideItemDescription() { itemDescription_->Hide(); }

}  // namespace framework
