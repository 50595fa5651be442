/*
 * Runs the lobby from scene start to logout. The start step picks one of three ways to a
 * connection, then ActionAfterNetworkConnected sends the opening requests and shows the main
 * lobby. Requests go out through the controller, which is built with this view; results are shown
 * through the ILobbyView methods, which forward to the UI, the dialogs or a component found in the
 * scene. The instance slot and the chat listeners are static, so they are shared by whatever view
 * is alive. Bound parts and singletons are tested before use, and a call that finds one absent
 * skips that step.
 */
#include "lobby/lobby_panel/lobby_view.h"

#include <map>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/server_config.h"
#include "framework/config/user_info.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/instance_slot.h"
#include "framework/core/utils.h"
#include "framework/data/enum_define.h"
#include "framework/platform/social_sdk.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/load_asset_bundle.h"
#include "framework/ui/setting_hooks.h"
#include "lobby/lobby_panel/event_banner_lobby.h"
#include "lobby/lobby_panel/lobby_controller.h"
#include "lobby/lobby_panel/lobby_dots.h"
#include "lobby/lobby_panel/open_lobby_screen.h"
#include "lobby/lobby_panel/ui_lobby_view.h"
#include "lobby/matching/matching_panel_view.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/popups/popup_mail_script.h"
#include "lobby/room/in_room_panel_view.h"
#include "network/client/network.h"
#include "network/wire/custom_type_registry.h"
#include "protocol/common/catalogue.h"
#include "protocol/msg/msg_messages.h"

namespace lobby {
namespace {

using framework::ClientConfig;
using Priority = PopupFeatureManager::EPopupPriority;

constexpr std::string_view kTag = "LobbyView";
// The lobby's retry text, as every language shows it.
constexpr std::string_view kRetryText = "Mất kết nối được tới máy chủ, vui lòng thử lại sau!";

// A function-local static is built on first use, so no other static can reach the slot before it
// exists.
framework::InstanceSlot<LobbyView>& Slot() {
  static framework::InstanceSlot<LobbyView> slot;
  return slot;
}

// Keyed by ticket, so a chat line reaches the listeners in the order they subscribed. The map does
// not belong to a view: an entry stays until its ticket is erased, and each subscriber has to do
// that itself.
std::map<int, LobbyView::HandleMessage>& ChatListeners() {
  static std::map<int, LobbyView::HandleMessage> listeners;
  return listeners;
}

framework::DialogExViewScript* Dialogs() { return framework::DialogExViewScript::Instance(); }

void Loading(bool isShow) {
  if (auto* dialogs = Dialogs()) dialogs->ShowLoading(isShow);
}

}  // namespace

// Null while no view holds the slot, so callers test the result.
LobbyView* LobbyView::Instance() { return Slot().Get(); }

// Tickets count up from 1 and an erased one is not handed out again: after 1 and 2, erasing 1
// makes the next ticket 3. A holder can therefore use a negative number for "not subscribed".
int LobbyView::SubscribeAttachMgs(HandleMessage listener) {
  static int next = 0;
  ChatListeners()[++next] = std::move(listener);
  return next;
}

// Erasing by key does nothing for a ticket that is unknown or already gone, so a second call does
// no harm.
void LobbyView::UnsubscribeAttachMgs(int ticket) { ChatListeners().erase(ticket); }

void LobbyView::Bind(engine::Binder& binder) {
  binder.Bind("uiLobbyView", uiLobbyView).Bind("_eventBannerLobby", _eventBannerLobby, true);
}

LobbyController* LobbyView::Controller() const { return _controller.get(); }
UILobbyView* LobbyView::Ui() const { return uiLobbyView.Get(); }

// The slot is claimed in the awake step, so that Instance() already finds this view when its start
// step runs.
void LobbyView::InitGameScriptInAwake() {
  ScreenView::InitGameScriptInAwake();
  Slot().Claim(*this);
}

// The controller is kept in its own type for the lobby's requests and returned as the interface
// for the base class; both pointers share ownership of the one object.
std::shared_ptr<framework::IController> LobbyView::CreateController() {
  _controller = std::make_shared<LobbyController>(*this, *this);
  return std::static_pointer_cast<framework::ScreenController>(_controller);
}

// Three ways in: back from a match the link is switched to the master server, without a connection
// one is started, and with a live connection nothing is opened. All three then run
// ActionAfterNetworkConnected in this same call.
void LobbyView::InitGameScriptInStart() {
  auto& handover = framework::DataDispatcher::Instance();
  // Read into a local first, because ActionAfterNetworkConnected sets the stored flag back to
  // false.
  const bool back_from_match = handover.GetExtra<bool>("Lobby", "GoBackFromIngame", false);
  if (back_from_match) {
    SwitchNetWorkToMasterServer();
  } else if (!Network::Network::IsNetworkConnected()) {
    // A lobby opened without a connection (a developer's start) makes one
    // to the deployment's master server; its READY signs in with the stored
    // credentials.
    if (framework::ClientConfig::UserInfo::UNAME().empty()) framework::ClientConfig::InitClient();
    // Registered ahead of StartNetwork, so that the custom types are known before the first
    // message is handled.
    protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
    // A host that is already set wins. Host and port are filled in together, so the pair does not
    // mix two sources.
    if (framework::ServerConfig::HOST_DEFAULT.empty()) {
      const auto& deployment = framework::DeploymentSettings::Game();
      framework::ServerConfig::HOST_DEFAULT = deployment.MasterHost();
      framework::ServerConfig::PORT_DEFAULT = deployment.MasterPort();
    }
    Network::Network::StartNetwork();
  }
  // Registered before the posts that follow, or this view would miss them and its header would
  // stay as it was. The callback holds a bare `this`, so the ticket is kept for DestroyGameScript
  // to remove it.
  profile_ticket_ = framework::EventDispatcher::Instance().RegisterListener(
      framework::EventID::EVENT_CHANGE_PROFILE_DATA, *this, [this](const std::any&) { UpdateHeaderInfor(); });
  // After a match the event is left to ActionAfterNetworkConnected, which posts it on every path.
  if (!back_from_match)
    framework::EventDispatcher::Instance().PostEvent(framework::EventID::EVENT_CHANGE_PROFILE_DATA);
  if (ClientConfig::UserInfo::DISPLAY_NAME().empty()) {
    if (auto* popups = PopupFeatureManager::Instance())
      popups->PopupChangeName_ShowPopup(true, true, true, Priority::HIGH);
  }
  ActionAfterNetworkConnected();
  if (auto* sound = Ravok::Controller::LobbySoundController::Instance())
    sound->PLayBGSound(Ravok::Controller::EnumDefine::BGSound::BGM_LOBBY);
  // The settings popup's logout and language change are the lobby's.
  engine::Handle<LobbyView> self(this);
  // The hooks live in a shared object that can outlast this view, so each captures a handle and
  // tests it when called.
  framework::SettingHooks::Current().request_logout = [self] {
    if (self) self->Request_Logout();
  };
  framework::SettingHooks::Current().request_change_language = [self](const std::string& lang) {
    if (self) self->Request_ChangeLanguage(lang);
  };
  // The mailbox counts down what it reads: on closing, the lobby's badges follow.
  PopupMailScript::refresh_lobby_badges = [self] {
    if (self) self->ShowUnreadFunctionNoti();
  };
}

// Undoes what the awake and start steps set up: the slot, the profile listener and the three
// hooks. Chat listeners are left to their subscribers.
void LobbyView::DestroyGameScript() {
  ScreenView::DestroyGameScript();
  Slot().Release(*this);
  // Existing() may give null, in which case there is nothing to remove from. The ticket is still
  // -1 if the start step never ran.
  if (auto* bus = framework::EventDispatcher::Existing(); bus && profile_ticket_ >= 0)
    bus->RemoveListener(framework::EventID::EVENT_CHANGE_PROFILE_DATA, profile_ticket_);
  framework::SettingHooks::Current().request_logout = nullptr;
  framework::SettingHooks::Current().request_change_language = nullptr;
  PopupMailScript::refresh_lobby_badges = nullptr;
}

// Runs at the start and again on a resume, so every step here has to bear repeating. Without a
// controller only the profile event and the match flag are dealt with.
void LobbyView::ActionAfterNetworkConnected() {
  engine::Log::Info(kTag, "ActionAfterNetworkConnected");
  framework::EventDispatcher::Instance().PostEvent(framework::EventID::EVENT_CHANGE_PROFILE_DATA);
  // The flag is spent here. Left at true, the next start of the lobby would count as a return from
  // a match and switch the network again.
  framework::DataDispatcher::Instance().SetExtras("Lobby").PutExtra("GoBackFromIngame", false);
  if (!_controller) return;
  _controller->Request_GetEventsLOB50();
  _controller->Request_GetPrivateChatsLOB22();
  _controller->Request_BannerEvent();
  if (uiLobbyView) uiLobbyView->ShowMyCharacter();
  _controller->Request_Notice();
  // GetGameMode sends a request of its own, so the rank and the stars are also renewed on each
  // resume.
  if (uiLobbyView) {
    uiLobbyView->ShowMainLobby(true);
    uiLobbyView->GetGameMode();
  }
  if (auto* panel = MatchingPanelView::Instance()) panel->StartHistoryChat();
  // What an open popup asked for while the link was down never comes.
  if (auto* popups = PopupFeatureManager::Instance()) popups->RefreshAfterReconnect();
  // So is what the pre-match room asked for.
  if (engine::Scene* scene = GetNode().GetScene())
    if (auto* room = scene->Root().GetComponentInChildren<InRoomPanelView>()) room->RefreshAfterReconnect();
}

// The target is chosen before the connection is started. The loading cover is raised here and not
// lowered: HideLoading does that, called by OnReconnected among others.
void LobbyView::SwitchNetWorkToMasterServer() {
  Loading(true);
  Network::Network::SwitchNetworkTo(Network::ServerConnection::MasterServer);
  Network::Network::StartNetwork();
}

// Only the loading cover is raised here; the change of connection itself is the controller's work.
void LobbyView::SwitchNetWorkToGameServer() {
  Loading(true);
  if (_controller) _controller->SwitchNetWorkToGameServer();
}

// This and the next four forwards return nothing: without a controller the request is dropped and
// the caller gets no sign of it.
void LobbyView::Request_CreateOrJoinRoom_Matching(std::uint8_t max_player, std::uint8_t gameMode,
                                                  std::int32_t teamID) {
  if (_controller) _controller->Request_MatchingSBI4(max_player, gameMode, teamID);
}

void LobbyView::Request_JoinRoom(std::int32_t roomId, std::int32_t teamID) {
  if (_controller) _controller->Request_JoinRoomSBI2(roomId, teamID);
}

void LobbyView::Request_GameMode() {
  if (_controller) _controller->Request_GameMode();
}
void LobbyView::Request_StartGuid() {
  if (_controller) _controller->Request_StartGuid();
}
void LobbyView::Request_EndGuid() {
  if (_controller) _controller->Request_EndGuid();
}

// The logout request goes out first, because GoToHome clears the stored user info. Nothing here
// waits for an answer.
void LobbyView::Request_Logout() {
  if (_controller) _controller->Request_LogoutATH2();
  GoToHome();
  Vantor::Utilities::Facebook::SocialSdk::Current().LogOut();
}

// Nothing changes until the player confirms. The popup outlasts this call, so the callback keeps
// its own copy of `lang` and a handle in place of `this`.
void LobbyView::Request_ChangeLanguage(const std::string& lang) {
  auto* dialogs = Dialogs();
  if (!dialogs) return;
  engine::Handle<LobbyView> self(this);
  dialogs->ShowFullPopup(ClientConfig::Language::Table().Term("SETTING_MSG_CHANGE_LANGUAGE_CONFIRM"),
                         [self, lang] {
                           if (!self) return;
                           // The order matters: the language is stored, then sent to the server,
                           // and the logout comes last because it clears the user and leaves the
                           // scene.
                           ClientConfig::Language::SetLANG(lang);
                           if (self->_controller) self->_controller->Request_ChangeLanguageUDT1(lang);
                           self->Request_Logout();
                         });
}

// The user info is cleared even when no loader is there to change the scene. No request is sent
// from here; a caller that must tell the server does so first, as Request_Logout does.
void LobbyView::GoToHome() {
  ClientConfig::UserInfo::ClearUserInfo();
  if (auto* loader = framework::LoadAssetBundle::instance())
    loader->OpenSceneLoader("scene_homescene", "Home", true);
}

void LobbyView::OpenRoomPanel() {
  if (auto* popups = PopupFeatureManager::Instance()) popups->ShowPopupMachingPlayer(true, Priority::HIGH);
}

// The popup is opened before the panel is looked up, so that a panel which appears with it can be
// found.
void LobbyView::CreateOrJoinRoomSuccess() {
  OpenRoomPanel();
  if (auto* panel = MatchingPanelView::Instance()) panel->ActiveButtonCancleTeam(false);
}

// States 1 and 2 open the waiting panel and close the matching popup, state 0 does the work of a
// joined room, and other values are ignored. For example, (2, 10) opens the panel with 10 as its
// one argument, while (3, 10) changes nothing.
void LobbyView::OnPushGameStateMatching(std::uint8_t state, std::int32_t timePrepare) {
  if (state == 1 || state == 2) {
    // std::any keeps the exact type, so the panel has to read the time back as std::int32_t;
    // any_cast does not convert.
    OpenLobbyScreen(framework::EScreenName::INROOM_WAITING_PANEL, std::vector<std::any>{timePrepare});
    if (auto* popups = PopupFeatureManager::Instance()) popups->ShowPopupMachingPlayer(false, Priority::HIGH);
  } else if (state == 0) {
    CreateOrJoinRoomSuccess();
  }
}

void LobbyView::UpdatePlayerAcceptInvite(std::int64_t masterID,
                                         const std::vector<GameProtocol::MAH::TeamPlayer>& teams,
                                         std::int32_t teamID) {
  if (auto* panel = MatchingPanelView::Instance()) panel->UpdatePlayerAcceptInvite(masterID, teams, teamID);
}

// Only the scene name is used; the bundle name and the mode are there to fit the interface.
void LobbyView::ChangeIngameScene(const std::string& /*bundleName*/, const std::string& sceneName,
                                  bool /*singleMode*/) {
  StartRoutine(LoadMatch(sceneName));
}

// The name is taken by value because the coroutine goes on after the caller has returned, when a
// reference could dangle.
engine::Routine LobbyView::LoadMatch(std::string sceneName) {
  Loading(false);
  if (auto* loader = framework::LoadAssetBundle::instance()) loader->OpenLoading();
  auto load = engine::Runtime::Current().LoadSceneAsync(sceneName);
  // A null load counts as done, so the routine ends instead of waiting forever for a load that
  // never began.
  auto done = [load] { return !load || load->IsDone(); };
  co_await engine::Until(done);
}

void LobbyView::OpenReconnecting() { Loading(true); }

void LobbyView::HideLoading() { Loading(false); }

// The callbacks capture nothing, so they work even if this view is gone by the time the player
// answers. The first starts the network again, the second quits the application.
void LobbyView::OpenRetryPopup() {
  Loading(true);
  if (auto* dialogs = Dialogs()) {
    dialogs->ShowFullPopup(
        std::string(kRetryText), [] { Network::Network::StartNetwork(); },
        [] { ClientConfig::QuitApplication(true); }, "popup_tittle_thongbao", "OK", "Cancel", true,
        framework::DialogExViewScript::depth::prioritize);
  }
}

// The loading cover is lowered before the empty test, so an empty message still ends the wait and
// merely opens no dialog.
void LobbyView::ShowErrorDialog(const std::string& msg) {
  Loading(false);
  if (msg.empty()) return;
  engine::Log::Info(kTag, "ShowErrorDialogEx: {}", msg);
  if (auto* dialogs = Dialogs()) dialogs->ShowDialog(msg);
}

// Same rules as ShowErrorDialog, but the text appears as a notification.
void LobbyView::ShowErrorNotify(const std::string& msg) {
  Loading(false);
  if (msg.empty()) return;
  engine::Log::Info(kTag, "ShowErrorNotify: {}", msg);
  if (auto* dialogs = Dialogs()) dialogs->ShowNotification(msg);
}

// The return home waits for the dialog's callback, and the handle covers a lobby that has closed
// in the meantime. Unlike Request_Logout, no logout request is sent.
void LobbyView::LoginOtherDevice(const std::string& msg) {
  engine::Handle<LobbyView> self(this);
  if (auto* dialogs = Dialogs())
    dialogs->ShowDialog(msg, [self] {
      if (self) self->GoToHome();
    });
}

void LobbyView::ShowMessageSystem(std::int32_t type, const std::vector<std::string>& mgs, std::int64_t ruby) {
  framework::Utils::ShowMessageSystem(type, mgs, ruby);
}

void LobbyView::AttachMessage(const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type) {
  // A copy: a listener may unsubscribe while the line goes round.
  auto listeners = ChatListeners();
  // A listener removed during the round still gets this line, and one added during it waits for
  // the next. A listener therefore has to check that its owner is alive, as UILobbyView's does
  // with a handle.
  for (auto& [ticket, listener] : listeners)
    if (listener) listener(mgs, type);
}

// The bubble is looked up anew on each call, here and in the two methods below, so no pointer to
// it can go stale. With none in the scene the notice is dropped.
void LobbyView::PrivateChat_ShowNoti(const std::vector<GameProtocol::FRI::Entities::Friend>& Friends) {
  if (auto* bubble = FindInScene<IPrivateChatBubble>(GetNode())) bubble->UpdateNoti(Friends);
}

void LobbyView::PrivateChat_AppendNoti(const GameProtocol::FRI::Entities::Friend& friend_) {
  if (auto* bubble = FindInScene<IPrivateChatBubble>(GetNode())) bubble->AppendNoti(friend_);
}

void LobbyView::PrivateChat_MessageReaded(std::int64_t id) {
  if (auto* bubble = FindInScene<IPrivateChatBubble>(GetNode())) bubble->RemoveChatReaded(id);
}

void LobbyView::ShowListBannerEvent(const std::vector<GameProtocol::EVT::BannerAdmob>& events) {
  if (_eventBannerLobby) _eventBannerLobby->BindingDataBanners(events);
}

// Only reads the cached counters and asks the server for nothing, so a caller updates the counters
// first and then calls this.
void LobbyView::ShowUnreadFunctionNoti() {
  using framework::RuntimeCachedData;
  if (uiLobbyView) {
    uiLobbyView->ShowNoti_Mail(RuntimeCachedData::UnReadNumberAnnounceSystem,
                               RuntimeCachedData::UnReadNumberAnnouncePerson);
    uiLobbyView->ShowNoti_LuckyWheel(RuntimeCachedData::UnReadNumberLuckyWheel);
    uiLobbyView->ShowNoti_Friend(RuntimeCachedData::NumberInviteFriend,
                                 RuntimeCachedData::UnReadNumberChatFriend);
    // Restarts the countdown from the cached seconds; whatever the label had counted down to is
    // dropped.
    uiLobbyView->CountTimeLootbox(RuntimeCachedData::TimeToFreeLucky);
  }
  if (auto* dots = FindInScene<INoticeDots>(GetNode())) dots->ActiveDot();
}

void LobbyView::ShowUnreadNumber(engine::Button& button, int number) {
  UILobbyView::ShowNotiNumber(&button, number);
}

// Lights the friend dot without touching the cached counters, so the next ShowUnreadFunctionNoti
// decides afresh whether it stays lit.
void LobbyView::ShowAddFri() {
  if (uiLobbyView) uiLobbyView->ShowNoti_Friend(1, 0);
}

void LobbyView::UpdateTimeLoobox() {
  if (uiLobbyView) uiLobbyView->CountTimeLootbox(framework::RuntimeCachedData::TimeToFreeLucky);
}

void LobbyView::UpdateEnergy() {
  if (uiLobbyView) uiLobbyView->UpdateEnergy();
}

// Also the handler of EVENT_CHANGE_PROFILE_DATA. It takes no values from the event: the UI reads
// the stored user info, which must be up to date before the event is posted.
void LobbyView::UpdateHeaderInfor() {
  if (!uiLobbyView) return;
  uiLobbyView->UpdateHeaderProfile();
  uiLobbyView->UpdateHeaderMoney();
}

void LobbyView::ShowMainLobby(bool isShow) {
  if (uiLobbyView) uiLobbyView->ShowMainLobby(isShow);
}

void LobbyView::ClearWorldChat() {
  if (uiLobbyView) uiLobbyView->ClearChatFeed();
}

void LobbyView::OpenShop() {
  if (uiLobbyView) uiLobbyView->OpenShop();
}

}  // namespace lobby
