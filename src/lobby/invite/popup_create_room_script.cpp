/*
 * Collects a room name, a stake and a player count, checks them, and sends them through
 * PopupCreateRoomController. ShowPopup caches the offered numbers and fills both dropdowns from
 * them; OnSubmit later uses the dropdown position to look up the stake in that cache. The
 * controller answers through ShowErrorDialog, or through GoToNewRoom and ShowNotifyMessage. One
 * instance is reachable through Instance() between its awake and its destruction.
 */
#include "lobby/invite/popup_create_room_script.h"

#include <limits>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/text_convert.h"
#include "engine/services/utf8.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "framework/config/game_config.h"
#include "framework/config/user_info.h"
#include "framework/core/instance_slot.h"
#include "framework/core/money_helper.h"
#include "framework/data/string_define.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "lobby/invite/popup_create_room_controller.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/popups/popup_motion.h"

namespace lobby {
namespace {

using framework::DialogExViewScript;
using Priority = PopupFeatureManager::EPopupPriority;

// A function-local static is built on first use, so the slot exists whenever the first popup
// claims it.
framework::InstanceSlot<PopupCreateRoomScript>& Slot() {
  static framework::InstanceSlot<PopupCreateRoomScript> slot;
  return slot;
}

// Options are added in the order of the numbers, so a dropdown position is also an index into the
// cached vector. Without the clearing, a second showing would append to the old options and break
// that match.
void Refill(engine::Dropdown& list, const std::vector<std::int32_t>& numbers) {
  list.ClearOptions();
  for (std::int32_t number : numbers)
    list.AddOption(framework::MoneyHelper::FormatAbsoluteWithoutUnit(number));
  list.RefreshShownValue();
}

}  // namespace

PopupCreateRoomScript::PopupCreateRoomScript() = default;
PopupCreateRoomScript::~PopupCreateRoomScript() = default;

PopupCreateRoomScript* PopupCreateRoomScript::Instance() { return Slot().Get(); }

void PopupCreateRoomScript::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup).Bind("txtError", txtError);
  binder.Bind("inputNewName", inputNewName).Bind("inputMaxPlayer", inputMaxPlayer);
  binder.Bind("ddBetting", ddBetting).Bind("ddMaxPlayer", ddMaxPlayer);
  binder.Bind("btnSubmit", btnSubmit).Bind("btnClose", btnClose);
  // A server's refusal is shown as sent.
  txtError->SetLiteral(true);
}

void PopupCreateRoomScript::InitGameScriptInAwake() {
  Slot().Claim(*this);
  // Made at once: the popup may be shown and submitted before its start.
  _controller = std::make_shared<PopupCreateRoomController>(this);
}

std::shared_ptr<framework::IController> PopupCreateRoomScript::CreateController() { return _controller; }

void PopupCreateRoomScript::InitGameScriptInStart() {
  btnSubmit->AddListener([this] { OnSubmit(); });
  // The cached lists only satisfy the signature: the hiding branch of ShowPopup does not read
  // them.
  btnClose->AddListener([this] { ShowPopup(false, cachedBlinds, cachedMaxPlayer); });
}

void PopupCreateRoomScript::DestroyGameScript() {
  BaseView::DestroyGameScript();
  Slot().Release(*this);
}

void PopupCreateRoomScript::ShowPopup(bool isShow, const std::vector<std::int32_t>& blinds,
                                      const std::vector<std::int32_t>& maxPlayers) {
  // Hiding returns before the caches are assigned, so callers may pass the cached vectors
  // themselves, and the last offer remains stored.
  if (!isShow) {
    ShrinkPopupOut(goBackground.Get(), *tranPopup);
    inputMaxPlayer->SetText("");
    inputNewName->SetText("");
    txtError->SetText("");
    return;
  }
  GrowPopupIn(goBackground.Get(), *tranPopup);
  cachedBlinds = blinds;
  cachedMaxPlayer = maxPlayers;
  Refill(*ddBetting, cachedBlinds);
  Refill(*ddMaxPlayer, cachedMaxPlayer);
}

void PopupCreateRoomScript::OnSubmit() {
  if (cachedBlinds.empty()) return;  // never shown
  const std::string name = engine::Utf8::Trim(inputNewName->Text());
  const std::size_t chosen = static_cast<std::size_t>(ddBetting->Value());
  // A negative dropdown value becomes a huge number in the cast to size_t, so this one comparison
  // rejects both ends of the range.
  if (chosen >= cachedBlinds.size()) return;
  const std::int32_t blind = cachedBlinds[chosen];
  // The typed count is what is asked for; the count list only suggests.
  std::optional<std::int32_t> count =
      engine::TextConvert::ParseInt32(engine::Utf8::Trim(inputMaxPlayer->Text()));
  // Must come before the narrowing to uint8_t below: 255 passes, while 300 would otherwise wrap to
  // 44. Text that is not a number ends the submit here as well.
  if (!count || *count < 0 || *count > std::numeric_limits<std::uint8_t>::max()) return;
  // The balance is checked before the name, so a player who is short of rubies sees the top-up
  // offer even with the name empty. A balance equal to the stake is enough: 100 rubies pay for a
  // stake of 100, 99 do not.
  if (framework::ClientConfig::UserInfo::RUBY() < blind) {
    if (auto* dialogs = DialogExViewScript::Instance())
      dialogs->ShowFullPopup(
          Ravok::Controller::StringDefine::GetTernTranslate("CHANGE_NAME_MSG_WARNING"),
          [this] { OpenTopUp(); }, {}, "popup_tittle_thongbao", "OK", "Cancel", true,
          DialogExViewScript::depth::nomarl, -1);
    return;
  }
  if (name.empty()) {
    txtError->SetText(Ravok::Controller::StringDefine::GetTernTranslate("CREATE_ROOM_NAME_REQUIRED"));
    return;
  }
  _controller->Request_CreateRoomSBI3(
      static_cast<std::uint8_t>(framework::GameConfig::GamePlayMode::CHALLENGE), name, blind,
      static_cast<std::uint8_t>(*count));
  // Removes the line left by an earlier refused try.
  txtError->SetText("");
}

void PopupCreateRoomScript::OpenTopUp() {
  if (auto* popups = PopupFeatureManager::Instance()) popups->PopupExchange_ShowPopup(true, Priority::HIGH);
}

void PopupCreateRoomScript::ShowErrorDialog(const std::string& msg) {
  // An empty message leaves the current error line as it is.
  if (!msg.empty()) txtError->SetText(msg);
}

void PopupCreateRoomScript::ShowNotifyMessage(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* dialogs = DialogExViewScript::Instance()) dialogs->ShowNotification(msg);
}

// The id is not needed here, because the controller has already put it in the hand-over group.
void PopupCreateRoomScript::GoToNewRoom(std::int32_t /*gameId*/) {
  if (auto* lobby = LobbyView::Instance()) lobby->OpenRoomPanel();
  // Closing also empties the inputs, so the next showing starts blank. It happens even when there
  // is no lobby to open the panel.
  ShowPopup(false, cachedBlinds, cachedMaxPlayer);
}

}  // namespace lobby
