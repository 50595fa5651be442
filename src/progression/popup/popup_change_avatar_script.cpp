/*
 * Runs a grid of pickable avatars: a click marks one cell and caches its index, and submit passes
 * that index to the controller as text. UpdateProfileInfor announces the change to the rest of the
 * UI and closes the popup. The awake step puts the popup in a shared slot that Instance() reads,
 * and DestroyGameScript takes it out. Binding has to come before the start step, which adds
 * listeners to the bound buttons, and the controller has to exist before a submit.
 */
#include "progression/popup/popup_change_avatar_script.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/anim/tween.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/instance_slot.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "progression/popup/popup_change_avatar_controller.h"

namespace progression {
namespace {

framework::InstanceSlot<PopupChangeAvatarScript>& Slot() {
  static framework::InstanceSlot<PopupChangeAvatarScript> slot;
  return slot;
}

}  // namespace

PopupChangeAvatarScript* PopupChangeAvatarScript::Instance() { return Slot().Get(); }

void PopupChangeAvatarScript::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup);
  binder.Bind("btnSubmit", btnSubmit).Bind("btnClose", btnClose);
  // The vector gets its ten empty handles first, because the loop binds into existing elements;
  // the node names run from avatar_0 to avatar_9.
  avatars.assign(kAvatars, {});
  for (int i = 0; i < kAvatars; ++i) binder.Bind(fmt::format("avatar_{}", i), avatars[i], true);
}

void PopupChangeAvatarScript::InitGameScriptInAwake() { Slot().Claim(*this); }

std::shared_ptr<framework::IController> PopupChangeAvatarScript::CreateController() {
  // The member keeps the concrete type for OnSubmit, while the returned pointer shares ownership
  // of the same object.
  _controller = std::make_shared<PopupChangeAvatarController>(this, *this);
  return std::static_pointer_cast<framework::BaseController>(_controller);
}

void PopupChangeAvatarScript::InitGameScriptInStart() {
  btnSubmit->AddListener([this] { OnSubmit(); });
  btnClose->AddListener([this] { ShowPopup(false); });
  // The index is captured by value, so each button keeps its own; a cell without a button gets no
  // listener.
  for (int i = 0; i < kAvatars; ++i)
    if (auto* button = avatars[i].Get()) button->AddListener([this, i] { PickAvatar(i); });
}

void PopupChangeAvatarScript::DestroyGameScript() {
  BaseView::DestroyGameScript();
  Slot().Release(*this);
}

void PopupChangeAvatarScript::ShowPopup(bool isShow) {
  if (isShow) {
    goBackground->SetActive(true);
    engine::Tween::Scale(*tranPopup, 1, kShowSeconds);
    const std::string& avatar = framework::ClientConfig::UserInfo::AVATAR();
    int index = 0;
    // The whole text has to be a number: "7" marks cell 7, while "7a" stops before its end and an
    // empty text gives an error, so neither marks a cell.
    auto [end, error] = std::from_chars(avatar.data(), avatar.data() + avatar.size(), index);
    // A picture address is no grid cell: nothing is marked.
    if (error == std::errc() && end == avatar.data() + avatar.size()) PickAvatar(index);
    return;
  }
  // The callback holds a copy of the handle instead of this, so it does not depend on the popup
  // still existing. The node is switched off only when the tween completes, otherwise the
  // shrinking would not be seen.
  engine::Handle<engine::Node> background = goBackground;
  engine::Tween::Scale(*tranPopup, 0, kShowSeconds).OnComplete([background] {
    if (background) background->SetActive(false);
  });
  cachedAvatarId = 0;
}

void PopupChangeAvatarScript::PickAvatar(int index) {
  for (int i = 0; i < kAvatars; ++i) {
    if (!avatars[i]) continue;
    engine::Node* border = avatars[i]->GetNode().Find("border");
    auto* image = border ? border->GetComponent<engine::Image>() : nullptr;
    // With index 3, border 3 fades to 1 and the others to 0. Fading every cell clears the previous
    // mark without having to remember which one it was.
    if (image) engine::Tween::Fade(*image, i == index ? 1.0f : 0.0f, kMarkSeconds);
  }
  cachedAvatarId = index;
}

void PopupChangeAvatarScript::OnSubmit() {
  // The index travels as decimal text, so cell 4 is sent as "4", the same form ShowPopup parses.
  _controller->Request_ChangeProfileATH8("", std::to_string(cachedAvatarId), "", "", "");
}

void PopupChangeAvatarScript::ShowNotifyMessage(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowNotification(msg);
}

void PopupChangeAvatarScript::ShowErrorDialog(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowDialog(msg);
}

void PopupChangeAvatarScript::UpdateProfileInfor() {
  framework::FrameworkHooks::PostUiEvent(framework::UiEvent::ChangeProfileData);
  ShowPopup(false);
}

}  // namespace progression
