/*
 * Drives a name entry popup with two layouts, one for the first login and one for a later rename.
 * Both submit buttons lead to OnSubmit, which trims the input and hands it to the controller; the
 * controller comes back through ShowErrorDialog and, on success, UpdateProfileInfor. The flags
 * saved when the popup is shown decide whether a success closes it or turns it into the reward
 * screen. The scene nodes have to be bound before the start step adds its listeners.
 */
#include "progression/popup/popup_change_name_script.h"

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/server_data_config.h"
#include "framework/core/instance_slot.h"
#include "framework/core/money_helper.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/lobby_panel/open_lobby_screen.h"
#include "lobby/popups/popup_feature_manager.h"
#include "progression/popup/popup_change_name_controller.h"

namespace progression {
namespace {

framework::InstanceSlot<PopupChangeNameScript>& Slot() {
  // A function-local static is built on first use, so it does not depend on the order in which
  // source files initialise their globals.
  static framework::InstanceSlot<PopupChangeNameScript> slot;
  return slot;
}

std::string Term(std::string_view key) {
  return framework::ClientConfig::Language::Table().Term(std::string(key));
}

// Blanks at both ends do not count.
std::string Trimmed(const std::string& text) {
  // For "  Ann " the first kept character is at 2 and the last at 4, so the length is 4 - 2 + 1 =
  // 3 and the result is "Ann". Text made only of blanks returns early, which guarantees that the
  // second search finds something.
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

PopupChangeNameScript* PopupChangeNameScript::Instance() { return Slot().Get(); }

void PopupChangeNameScript::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup);
  binder.Bind("goFirstUpdate", goFirstUpdate).Bind("goChangeName", goChangeName);
  binder.Bind("btnSubmitFirstUpdate", btnSubmitFirstUpdate).Bind("btnCancel", btnCancel);
  binder.Bind("btnSubmit", btnSubmit).Bind("btnClose", btnClose);
  binder.Bind("txtRubyChangeName", txtRubyChangeName).Bind("txtError", txtError);
  binder.Bind("inputNewName", inputNewName)
      .Bind("_rewardZido", _rewardZido)
      .Bind("_btnReceivedZido", _btnReceivedZido);
}

void PopupChangeNameScript::InitGameScriptInAwake() { Slot().Claim(*this); }

std::shared_ptr<framework::IController> PopupChangeNameScript::CreateController() {
  // The controller takes the popup both as its view and as the interface it reports to; the member
  // and the returned pointer share ownership of it.
  _controller = std::make_shared<PopupChangeNameController>(this, *this);
  return std::static_pointer_cast<framework::BaseController>(_controller);
}

void PopupChangeNameScript::InitGameScriptInStart() {
  btnSubmitFirstUpdate->AddListener([this] { OnSubmit(); });
  btnSubmit->AddListener([this] { OnSubmit(); });
  btnCancel->AddListener([this] { OnCancelFirstLogin(); });
  // The two flags only fill the signature here, since the hiding branch returns before it reads
  // them.
  btnClose->AddListener([this] { ShowPopup(false, _isFirstChangeName, _isFree); });
  _btnReceivedZido->AddListener([this] { OnReceivedZido(); });
}

// The slot is released after the base teardown, so Instance() can still find the popup while that
// runs.
void PopupChangeNameScript::DestroyGameScript() {
  BaseView::DestroyGameScript();
  Slot().Release(*this);
}

void PopupChangeNameScript::SubscribeChangeNameSuccess(std::function<void()> listener) {
  OnChangeNameSuccess.push_back(std::move(listener));
}

void PopupChangeNameScript::ShowPopup(bool isShow, bool isFirstLogin, bool isFree) {
  if (!isShow) {
    // Hiding is immediate. A grow tween still running would go on changing the scale after it was
    // set to 0, so it is stopped first; the next show then grows from 0 again.
    engine::Tweens::Kill(*tranPopup);
    tranPopup->SetScale(0);
    goBackground->SetActive(false);
    cachedAvatarId = 0;
    return;
  }
  goBackground->SetActive(true);
  engine::Tween::Scale(*tranPopup, 1, kShowSeconds);
  goFirstUpdate->SetActive(isFirstLogin);
  goChangeName->SetActive(!isFirstLogin);
  // Shows either the word for a free rename or the server's ruby price as a plain number, never
  // both.
  txtRubyChangeName->SetText(isFree ? Term("CHANGE_NAME_FREE")
                                    : framework::MoneyHelper::FormatAbsoluteWithoutUnit(
                                          framework::ServerDataConfig::RubyChangeNickname));
  // Kept for UpdateProfileInfor, which runs once the server has answered and has no other way to
  // know which layout was open.
  _isFirstChangeName = isFirstLogin;
  _isFree = isFree;
  // These two lines undo what a first-login success leaves behind, a visible reward and a hidden
  // input field; without them the popup would reopen on the reward.
  _rewardZido->SetActive(false);
  inputNewName->GetNode().SetActive(true);
}

void PopupChangeNameScript::OnSubmit() {
  // Trimming comes before the empty test, so a name made only of blanks is turned down here and no
  // request is sent.
  const std::string name = Trimmed(inputNewName->Text());
  if (name.empty()) {
    txtError->SetText(Term("CHANGE_NAME_MSG_NICKNAME_EMPTY"));
    return;
  }
  _controller->Request_ChangeProfileATH8(name, "", "", "", "");
  txtError->SetText("");
}

// An empty message leaves the label as it is; the controller passes one when the answer has no
// text.
void PopupChangeNameScript::ShowErrorDialog(const std::string& msg) {
  // The server's text, as it wrote it.
  if (!msg.empty()) txtError->SetText(engine::Label::Escape(msg));
}

void PopupChangeNameScript::UpdateProfileInfor(const std::string& /*msg*/) {
  inputNewName->SetText("");
  txtError->SetText("");
  if (!_isFirstChangeName) {
    ShowPopup(false, _isFirstChangeName, _isFree);
    return;
  }
  // After a first login the popup stays open: the form makes way for the reward, and the player
  // leaves through OnReceivedZido.
  inputNewName->GetNode().SetActive(false);
  goFirstUpdate->SetActive(false);
  goChangeName->SetActive(false);
  _rewardZido->SetActive(true);
}

void PopupChangeNameScript::OnReceivedZido() {
  ShowPopup(false, _isFirstChangeName, _isFree);
  lobby::OpenLobbyScene("Tutorial", "Tutorial");
}

void PopupChangeNameScript::OnCancelFirstLogin() {
  auto* dialogs = framework::DialogExViewScript::Instance();
  if (!dialogs) return;
  // The confirm callback runs after this method has returned, possibly when the popup no longer
  // exists, so it holds a handle and tests it instead of capturing this.
  engine::Handle<PopupChangeNameScript> self(this);
  dialogs->ShowFullPopup(Term("CHANGE_NICKNAME_MSG_WARNING"), {}, [self] {
    if (!self) return;
    self->ShowPopup(false, self->_isFirstChangeName, self->_isFree);
    if (auto* lobby = lobby::LobbyView::Instance()) lobby->Request_Logout();
  });
}

void PopupChangeNameScript::OpenTopUp() {
  if (auto* popups = lobby::PopupFeatureManager::Instance())
    popups->PopupExchange_ShowPopup(true, lobby::PopupFeatureManager::EPopupPriority::HIGH);
}

}  // namespace progression
