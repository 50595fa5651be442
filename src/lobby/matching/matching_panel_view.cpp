#include "lobby/matching/matching_panel_view.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/game_config.h"
#include "framework/config/user_info.h"
#include "framework/core/instance_slot.h"
#include "framework/core/money_helper.h"
#include "framework/data/enum_define.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/notices.h"
#include "framework/ui/setting_hooks.h"
#include "lobby/coming_soon.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/matching/game_mode_text.h"
#include "lobby/matching/matching_panel_controller.h"
#include "lobby/popups/gift_item_view.h"
#include "lobby/popups/popup_feature_manager.h"
#include "network/client/network.h"
#include "protocol/lob/lob_messages.h"
#include "protocol/mah/mah_records.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_records.h"

namespace lobby {
namespace {

using framework::ClientConfig;
using GameProtocol::LOB::Entiies::ItemReward;
using Ravok::Controller::EnumDefine;
using Priority = PopupFeatureManager::EPopupPriority;

constexpr engine::Color kClaimable{0.43f, 0.86f, 0.29f, 1};
// The mode guide's details are written large.
constexpr float kGuideDetailsSize = 50;
// An error code that means "not enough money": the top-up is offered.
constexpr std::int32_t kNotEnoughMoney = 2;

framework::InstanceSlot<MatchingPanelView>& Slot() {
  static framework::InstanceSlot<MatchingPanelView> slot;
  return slot;
}

std::string Term(std::string_view key) { return ClientConfig::Language::Table().Term(std::string(key)); }

void Play(EnumDefine::LobbySound sound) {
  if (auto* sounds = Ravok::Controller::LobbySoundController::Instance()) sounds->PlaySound(sound);
}

// Stands in for the analytics service: the event goes to the log.
void LogEvent(const std::string& name) { engine::Log::Info("Analytics", "{}", name); }

std::string TextOf(const wire::Text& text) { return text.value_or(""); }

// A term that formats its values, read as it stands when its placeholders are broken.
template <typename... Values>
std::string FormatTerm(std::string_view key, const Values&... values) {
  std::string format = Term(key);
  try {
    return fmt::format(fmt::runtime(format), values...);
  } catch (const fmt::format_error&) {
    return format;
  }
}

}  // namespace

MatchingPanelView* MatchingPanelView::Instance() { return Slot().Get(); }
engine::Label* MatchingPanelView::StatusText() const { return onlineStatusText.Get(); }

void MatchingPanelView::Bind(engine::Binder& binder) {
  binder.Bind("_btnNormalMode", _btnNormalMode, true)
      .Bind("_btnRankMode", _btnRankMode, true)
      .Bind("_btnInviteFriend", _btnInviteFriend, true)
      .Bind("_btnCancelTeam", _btnCancelTeam, true)
      .Bind("_btnStory", _btnStory, true);
  binder.Bind("_panelSelectMode", _panelSelectMode).Bind("btnCloseSelectMode", btnCloseSelectMode, true);
  engine::Handle<engine::Node> slots;
  binder.Bind("_btnPlayModes", slots);
  _btnPlayModes.clear();
  for (const auto& child : slots->Children())
    if (auto* slot = child->GetComponent<engine::Button>()) _btnPlayModes.emplace_back(slot);
  binder.Bind("popupGuideMode", popupGuideMode)
      .Bind("modeNameText", modeNameText)
      .Bind("modeDescText", modeDescText)
      .Bind("flagObj", flagObj)
      .Bind("deadObj", deadObj)
      .Bind("btnClosePopupGuideMode", btnClosePopupGuideMode);
  binder.Bind("tgDebugPlayerNum", tgDebugPlayerNum, true).Bind("_inputPlayer", _inputPlayer, true);
  binder.Bind("_characterInvited", _characterInvited, true);
  binder.Bind("btnOnline", btnOnline).Bind("btnCloseOnlineReward", btnCloseOnlineReward);
  binder.Bind("onlineRewardPanel", onlineRewardPanel).Bind("listRewardParent", listRewardParent);
  binder.Bind("_inputMgs", _inputMgs, true);
}

void MatchingPanelView::InitGameScriptInAwake() { Slot().Claim(*this); }

std::shared_ptr<framework::IController> MatchingPanelView::CreateController() {
  auto controller = std::make_shared<MatchingPanelController>(this);
  _controller = controller;
  return controller;
}

void MatchingPanelView::InitGameScriptInStart() {
  if (_btnNormalMode) _btnNormalMode->AddListener([this] { OnClickRequestGameMode(); });
  if (_btnInviteFriend) _btnInviteFriend->AddListener([this] { OnClickInviteFriend(); });
  if (_btnRankMode) _btnRankMode->AddListener([this] { OnClickJoinRankMode(); });
  if (_btnCancelTeam) _btnCancelTeam->AddListener([this] { OnClickCancelTeam(); });
  if (tgDebugPlayerNum) tgDebugPlayerNum->AddListener([this](bool isOn) { OnToggleDebugClicked(isOn); });
  btnClosePopupGuideMode->AddListener([this] { HidePopupGuideMode(); });
  if (btnCloseSelectMode) btnCloseSelectMode->AddListener([this] { HideSelectMode(); });
  // The offline stages are not open yet.
  if (_btnStory) _btnStory->AddListener([] { ShowComingSoon(); });
  // The team-mate's name is drawn as typed.
  if (auto* mate = CancelTeamText()) mate->SetLiteral(true);

  engine::Node& button = btnOnline->GetNode();
  if (button.ChildCount() > 0)
    onlineStatusText = button.Child(button.ChildCount() - 1).GetComponentInChildren<engine::Label>(true);
  btnCloseOnlineReward->AddListener([this] { CloseOnlineReward(); });
  if (_inputMgs) _inputMgs->EditEnded().Add([this](const std::string& text) { OnSendMgsChat(text); });

  engine::Handle<MatchingPanelView> self(this);
  framework::SettingHooks::Current().request_lock_invite = [self](bool lockAll, bool lockFriend) {
    if (self) self->RequestLockInvite(lockAll, lockFriend);
  };
}

void MatchingPanelView::DestroyGameScript() {
  BaseView::DestroyGameScript();
  if (Slot().Holds(*this)) framework::SettingHooks::Current().request_lock_invite = nullptr;
  Slot().Release(*this);
}

// --- The PvP side ------------------------------------------------------------

void MatchingPanelView::ShowNotifyMessage(const std::string& msg) { framework::Notices::Notify(msg); }

void MatchingPanelView::ShowErrorDialog(const std::string& msg, std::int32_t code) {
  if (msg.empty()) return;
  auto* dialogs = framework::DialogExViewScript::Instance();
  if (!dialogs) return;
  if (code != kNotEnoughMoney) return dialogs->ShowNotification(msg);
  dialogs->ShowDialog(
      msg,
      [] {
        if (auto* popups = PopupFeatureManager::Instance())
          popups->PopupExchange_ShowPopup(true, Priority::HIGH);
      },
      "Information", "Purchase");
}

void MatchingPanelView::ShowGameMode(const std::vector<GameProtocol::SBI::GameMode>& GameModes) {
  _panelSelectMode->SetActive(true);
  for (size_t i = 0; i < _btnPlayModes.size(); ++i) {
    engine::Button* slot = _btnPlayModes[i].Get();
    if (!slot) continue;
    const bool offered = i < GameModes.size();
    slot->GetNode().SetActive(offered);
    if (offered) ShowMode(*slot, GameModes[i]);
  }
}

void MatchingPanelView::ShowMode(engine::Button& slot, const GameProtocol::SBI::GameMode& mode) {
  const GameModeText text = GameModeText::Split(TextOf(mode.Description));
  engine::Node& node = slot.GetNode();
  if (engine::Node* label = node.FindDescendant("label"))
    if (auto* shown = label->GetComponent<engine::Label>()) shown->SetText(text.SlotLabel());
  if (engine::Node* guide = node.FindDescendant("guide"))
    if (auto* button = guide->GetComponent<engine::Button>()) {
      button->RemoveAllListeners();
      button->AddListener([this, mode] { ShowPopupGuideMode(mode); });
    }
  // The map's picture; a map without one shows none.
  if (engine::Node* maps = node.FindDescendant("maps"))
    for (const auto& picture : maps->Children())
      picture->SetActive(picture->Name() == fmt::format("map_{}", mode.MapId));
  slot.RemoveAllListeners();
  const auto maxPlayer = static_cast<std::uint8_t>(mode.MaxPlayer);
  const std::uint8_t joinMode = mode.JoinMode;
  const std::int32_t mapId = mode.MapId;
  slot.AddListener([this, maxPlayer, joinMode, mapId] { OnClickJoinMode(maxPlayer, joinMode, 0, mapId); });
}

void MatchingPanelView::RequestMatching(std::uint8_t maxPlayer, std::uint8_t mode, std::int32_t teamID) {
  if (auto* lobby = LobbyView::Instance()) lobby->Request_CreateOrJoinRoom_Matching(maxPlayer, mode, teamID);
}

void MatchingPanelView::OnClickRequestGameMode() {
  if (!isDebugging) {
    if (_controller) _controller->Request_GameMode();
  } else {
    const std::string typed = _inputPlayer ? _inputPlayer->Text() : std::string();
    int count = 0;
    const auto [end, failure] = std::from_chars(typed.data(), typed.data() + typed.size(), count);
    // Not a whole number: nothing at all.
    if (typed.empty() || failure != std::errc() || end != typed.data() + typed.size()) return;
    RequestMatching(static_cast<std::uint8_t>(count),
                    static_cast<std::uint8_t>(framework::GameConfig::currentGamePlayMode), 0);
  }
  Play(EnumDefine::LobbySound::CLICK_2);
}

void MatchingPanelView::OnClickJoinMode(std::uint8_t maxPlayer, std::uint8_t mode, std::int32_t teamID,
                                        std::int32_t mapID) {
  RequestMatching(maxPlayer, mode, teamID);
  _panelSelectMode->SetActive(false);
  Play(EnumDefine::LobbySound::UI_RUNE_LEVELUP_SUCCESS);
  engine::Preferences::Player().SetInt("MapID", mapID);
  LogEvent(fmt::format("Play_Normal_{}", mode));
}

void MatchingPanelView::OnClickJoinRankMode() {
  RequestMatching(kRankedPlayers, kRankedJoinMode, _cachTeamID);
  Play(EnumDefine::LobbySound::CLICK_2);
  engine::Preferences::Player().SetInt("MapID", kRankedMapId);
  LogEvent("Play_Rank");
}

void MatchingPanelView::TutorialClickRankMode() {
  if (_btnRankMode) _btnRankMode->Click();
}

void MatchingPanelView::ShowPopupGuideMode(const GameProtocol::SBI::GameMode& mode) {
  popupGuideMode->SetActive(true);
  const GameModeText text = GameModeText::Split(TextOf(mode.Description));
  modeNameText->SetText(text.GuideTitle());
  flagObj->SetActive(text.IsFlag());
  deadObj->SetActive(!text.IsFlag());
  modeDescText->SetText(FormatTerm("MATCHING_GUIDE_DETAILS", mode.MaxPlayer, mode.TimePlay,
                                   TextOf(mode.MapName), TextOf(mode.Note)));
  modeDescText->SetSize(kGuideDetailsSize);
}

void MatchingPanelView::HidePopupGuideMode() { popupGuideMode->SetActive(false); }

void MatchingPanelView::HideSelectMode() { _panelSelectMode->SetActive(false); }

void MatchingPanelView::OnToggleDebugClicked(bool isOn) {
  isDebugging = isOn;
  if (_inputPlayer) _inputPlayer->GetNode().SetActive(isOn);
  engine::Preferences::Player().SetInt("DebugCollider", isOn ? 1 : 0);
}

void MatchingPanelView::OnClickInviteFriend() {
  if (auto* popups = PopupFeatureManager::Instance()) popups->ShowPopupInviteFriend(false, Priority::NORMAL);
}

void MatchingPanelView::OnClickCancelTeam() {
  if (_controller) _controller->Request_CancelTeam();
}

void MatchingPanelView::RequestLockInvite(bool lockAll, bool lockFriend) {
  if (_controller) _controller->Request_LockInvite(lockAll, lockFriend);
}

engine::Label* MatchingPanelView::CancelTeamText() const {
  return _btnCancelTeam ? _btnCancelTeam->GetNode().GetComponentInChildren<engine::Label>(true) : nullptr;
}

void MatchingPanelView::SetInteractable(const engine::Handle<engine::Button>& button, bool interactable) {
  if (button) button->SetInteractable(interactable);
}

void MatchingPanelView::UpdatePlayerAcceptInvite(std::int64_t masterID,
                                                 const std::vector<GameProtocol::MAH::TeamPlayer>& teams,
                                                 std::int32_t teamID) {
  const std::int64_t me = ClientConfig::UserInfo::USER_ID();
  for (const auto& member : teams) {
    if (member.UserId == me) continue;
    if (_btnInviteFriend) _btnInviteFriend->GetNode().SetActive(false);
    if (auto* mate = CancelTeamText()) mate->SetText(TextOf(member.Nickname));
    SetInteractable(_btnCancelTeam, true);
    if (_characterInvited) _characterInvited->ActiveCharacter(member.CharacterId, 0);
  }
  SetInteractable(_btnNormalMode, false);
  SetInteractable(_btnStory, false);
  SetInteractable(_btnRankMode, masterID == me);
  _cachTeamID = teamID;
  // A team plays ranked only, and the team-mate never presses ranked: every
  // member's match loads the ranked map.
  engine::Preferences::Player().SetInt("MapID", kRankedMapId);
}

void MatchingPanelView::OnCancelTeam() {
  if (_btnInviteFriend) _btnInviteFriend->GetNode().SetActive(true);
  if (auto* mate = CancelTeamText()) mate->SetText("");
  SetInteractable(_btnNormalMode, true);
  SetInteractable(_btnRankMode, true);
  SetInteractable(_btnStory, true);
  SetInteractable(_btnCancelTeam, false);
  if (_characterInvited) _characterInvited->DisableCharacter();
}

void MatchingPanelView::ActiveButtonCancleTeam(bool active) {
  SetInteractable(_btnCancelTeam, !active);
  SetInteractable(_btnInviteFriend, active);
  SetInteractable(_btnNormalMode, active);
  SetInteractable(_btnRankMode, active);
  SetInteractable(_btnStory, active);
}

// --- The world chat ------------------------------------------------------------

void MatchingPanelView::StartHistoryChat() { StartRoutine(IERequestHistoryChat()); }

engine::Routine MatchingPanelView::IERequestHistoryChat() {
  while (!Controller()) co_await engine::NextFrame();
  GameProtocol::MSG::MSG1_Request request;
  request.Type = 0;
  Network::Network::Request(
      request,
      [](const wire::Table& data) {
        const GameProtocol::MSG::MSG1_Response answer(data);
        if (answer.ErrorCode != 0 || !answer.Chats) return;
        if (auto* lobby = LobbyView::Instance()) {
          lobby->ClearWorldChat();
          for (const auto& chat : *answer.Chats) lobby->AttachMessage(chat, answer.Type);
        }
      },
      engine::Handle<engine::Object>(this));
  GetOnlineStatus();
}

void MatchingPanelView::OnSendMgsChat(const std::string& text) {
  if (text.empty()) return;
  GameProtocol::MSG::MSG0_Request request;
  request.Message = text;
  request.Type = 0;
  Network::Network::Request(
      request,
      [](const wire::Table& data) {
        const GameProtocol::MSG::MSG0_Response answer(data);
        if (answer.ErrorCode != 0) framework::Notices::Notify(answer.ErrorMsg.value_or(""));
      },
      engine::Handle<engine::Object>(this));
  _inputMgs->SetText("");
}

// --- The online-time gift ------------------------------------------------------

void MatchingPanelView::GetOnlineStatus() {
  GameProtocol::LOB::LOB100_OnlineTime_Request request;
  engine::Handle<MatchingPanelView> self(this);
  Network::Network::Request(
      request,
      [self](const wire::Table& data) {
        const GameProtocol::LOB::LOB100_OnlineTime_Response answer(data);
        if (!self || answer.ErrorCode != 0) return;
        self->ApplyStatus(answer.LeaveTime);
      },
      engine::Handle<engine::Object>(this));
}

void MatchingPanelView::ApplyStatus(std::int32_t leaveTime) {
  btnOnline->RemoveAllListeners();
  // Below -1 nothing is left to wait for: as taken.
  if (leaveTime < -1) leaveTime = -1;
  if (leaveTime == -1) {
    if (onlineStatusText) {
      onlineStatusText->SetText("");
      onlineStatusText->SetColor(engine::Color::White());
    }
    btnOnline->AddListener([] {
      if (auto* dialogs = framework::DialogExViewScript::Instance())
        dialogs->ShowDialog(Term("ONLINE_REWARD_TAKEN_TODAY"));
    });
    canCountDown = false;
  } else if (leaveTime == 0) {
    if (onlineStatusText) {
      onlineStatusText->SetText(Term("COMMON_STATE_RECEIVED"));
      onlineStatusText->SetColor(kClaimable);
    }
    btnOnline->AddListener([this] { GetOnlineReward(); });
    canCountDown = false;
  } else {
    if (onlineStatusText) {
      onlineStatusText->SetText("");
      onlineStatusText->SetColor(engine::Color::White());
    }
    onlineCountDown = static_cast<float>(leaveTime);
    canCountDown = true;
  }
}

void MatchingPanelView::GetOnlineReward() {
  GameProtocol::LOB::LOB101_RevRwOnlineTime_Request request;
  engine::Handle<MatchingPanelView> self(this);
  Network::Network::Request(
      request,
      [self](const wire::Table& data) {
        const GameProtocol::LOB::LOB101_RevRwOnlineTime_Response answer(data);
        if (!self) return;
        if (answer.ErrorCode != 0) {
          framework::Notices::Notify(answer.ErrorMsg.value_or(""));
          return;
        }
        self->GetOnlineStatus();
        framework::MoneyHelper::UpdateMoney(answer.CurrentCoin, answer.CurrentRubby, -1);
        ClientConfig::UserInfo::SetCURRENT_POWER(static_cast<std::int32_t>(answer.CurrentPower));
        if (auto* lobby = LobbyView::Instance()) lobby->UpdateEnergy();
        self->ShowListOnlineReward(answer.ItemRewards.value_or(std::vector<ItemReward>{}));
      },
      engine::Handle<engine::Object>(this));
}

std::string MatchingPanelView::FormatTime(std::int32_t second) {
  const std::int32_t minutes = second / 60, seconds = second % 60;
  return fmt::format("{}{}:{}{}", second >= 600 ? "" : "0", minutes, seconds > 9 ? "" : "0", seconds);
}

void MatchingPanelView::ShowListOnlineReward(const std::vector<ItemReward>& list) {
  onlineRewardPanel->SetActive(true);
  const auto& cells = listRewardParent->Children();
  for (const auto& cell : cells) cell->SetActive(false);
  const size_t shown = std::min({list.size(), cells.size(), static_cast<size_t>(kRewardCells)});
  for (size_t i = 0; i < shown; ++i) {
    cells[i]->SetActive(true);
    const ItemReward& item = list[i];
    if (auto* view = cells[i]->GetComponentInChildren<GiftItemView>(true))
      view->SetGiftData(item.ItemType, item.ItemId, item.CharacterId, item.DayExpire, item.Level,
                        item.RewardNumber, TextOf(item.Description));
  }
}

void MatchingPanelView::CloseOnlineReward() { onlineRewardPanel->SetActive(false); }

void MatchingPanelView::Update() { UpdateTextCountDown(); }

void MatchingPanelView::UpdateTextCountDown() {
  if (!canCountDown) return;
  if (onlineCountDown >= 0) {
    if (onlineStatusText) onlineStatusText->SetText(FormatTime(static_cast<std::int32_t>(onlineCountDown)));
    onlineCountDown -= engine::Clock::Current().DeltaTime();
  } else {
    GetOnlineStatus();
    canCountDown = false;
  }
}

}  // namespace lobby
