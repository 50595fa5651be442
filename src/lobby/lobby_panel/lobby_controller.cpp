/*
 * Runs the lobby's talk with the servers as a chain of callbacks: a ready network starts the
 * handshake, its reply sends the login, and OnLoginReply chooses between the match scene and the
 * lobby. Requests go out through Send; their replies, like the pushes in HandlePush, mostly end in
 * calls on the view. The move to a game server is tracked by isDisconnectToJoinGameServer,
 * gameServerConnecting and gameServerFailures, which the network handlers, the login and
 * SwitchNetWorkToGameServer share.
 */
#include "lobby/lobby_panel/lobby_controller.h"

#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/client_config.h"
#include "framework/config/client_language.h"
#include "framework/config/game_config.h"
#include "framework/config/handshake.h"
#include "framework/config/hard_ware.h"
#include "framework/config/login_answer.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/server_data_config.h"
#include "framework/config/soft_ware.h"
#include "framework/config/user_info.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/data_listener.h"
#include "framework/core/network_link.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/notices.h"
#include "framework/ui/tag_asset_bundle.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/lobby_panel/i_lobby_view.h"
#include "lobby/matching/matching_panel_view.h"
#include "network/client/network.h"
#include "network/client/push_manager.h"
#include "network/client/tarvic_client.h"
#include "network/wire/wire_error.h"
#include "protocol/ann/ann_messages.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/evt/evt_messages.h"
#include "protocol/fri/fri_messages.h"
#include "protocol/lob/lob_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/udt/udt_messages.h"

namespace lobby {
namespace {

using framework::ClientConfig;
using namespace GameProtocol;

// Does nothing when there is no dialog script, so the sign-in can go on without an overlay.
void ShowLoading(bool isShow) {
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(isShow);
}

}  // namespace

LobbyController::LobbyController(framework::ISceneView& scene_view, ILobbyView& view)
    : ScreenController(scene_view), View_(&view) {}

// Sends `request`; its reply table reaches `on_reply` while this controller lives.
template <typename Request>
static void Send(LobbyController& self, Request request, std::function<void(const wire::Table&)> on_reply) {
  framework::NetworkLink* link = framework::NetworkLink::Current();
  // Without a link the request is dropped, not queued, and `on_reply` does not run.
  if (!link) {
    engine::Log::Warning(LobbyController::TAG, "no network: {} dropped", Request::kCodeRun);
    return;
  }
  // The callbacks passed in capture a raw this, so testing the handle is what keeps a late reply
  // from running on a controller that is gone.
  engine::Handle<engine::Object> alive(&self);
  link->SendOperation(request,
                      framework::DataListener::FromCallback(
                          [alive, on_reply = std::move(on_reply)](std::uint8_t, const wire::Table& data) {
                            // An empty `on_reply` is allowed: logout, language and player actions
                            // pass {} and ignore their answers.
                            if (alive && on_reply) on_reply(data);
                          }));
}

// The lobby waits under its overlay for each step of its sign-in: an answer
// it cannot read is taken for a broken link, and the client connects again
// (from a game server, back to the master) rather than wait for ever.
static std::function<void(const wire::Table&)> SignInStep(std::function<void(const wire::Table&)> step) {
  // Catches WireError alone; other exceptions pass through. An answer that can be read but carries
  // an error code is the step's own business.
  return [step = std::move(step)](const wire::Table& data) {
    try {
      step(data);
    } catch (const wire::WireError& error) {
      engine::Log::Error(LobbyController::TAG, "a sign-in answer cannot be read ({}): connecting again",
                         error.what());
      auto& client = Network::TarvicClient::Instance();
      // Going back to the master leaves isDisconnectToJoinGameServer set, so the login made there
      // takes the unreachable branch of OnLoginReply and returns the player to the lobby.
      if (client.Server == Network::ServerConnection::GameServer)
        client.DisconnectThenGoTo(Network::ServerConnection::MasterServer);
      client.DisConnect();
    }
  };
}

void LobbyController::RegisterPushHandlers() {
  ScreenController::RegisterPushHandlers();
  // shared_from_this needs a shared_ptr that already owns the controller, so this cannot be called
  // from the constructor.
  auto self = std::static_pointer_cast<framework::IPushHandler>(shared_from_this());
  for (std::uint8_t code : kPushCodes) Network::PushManager::Instance().RegisterPushHandler(code, self);
}

void LobbyController::UnregisterPushHandlers() {
  ScreenController::UnregisterPushHandlers();
  // Walks the same kPushCodes as the registration, so both follow a change to that list; the
  // matching case in HandlePush has to be added by hand.
  for (std::uint8_t code : kPushCodes) Network::PushManager::Instance().UnRegisterPushHandler(code, this);
}

// Runs at each connection, to either server. The login is sent from inside the handshake's reply,
// so it goes out after the server settings are stored, and a refused handshake ends the chain at
// the error dialog.
void LobbyController::HandleNetworkReady(const std::any& message) {
  ScreenController::HandleNetworkReady(message);
  engine::Log::Info(TAG, "{}",
                    isDisconnectToJoinGameServer ? "HandleNetworkReady, CONNECT TO GAMESERVER"
                                                 : "HandleNetworkReady, RECONNECT TO MASTER SERVER");
  Send(*this, framework::HandshakeRequest(), SignInStep([this](const wire::Table& data) {
    const UDT::UDT0_Response answer(data);
    if (answer.ErrorCode != 0) return View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
    framework::StoreServerSettings(answer, false);
    ShowLoading(true);
    ATH::ATH0_Request login;
    login.Username = ClientConfig::UserInfo::UNAME();
    login.Password = ClientConfig::UserInfo::PASSWORD();
    login.Token = ClientConfig::UserInfo::TOKEN();
    login.Session = ClientConfig::UserInfo::SESSION();
    // The login reply arrives in a later call, outside the outer step's try block, so it needs a
    // SignInStep of its own.
    Send(*this, login, SignInStep([this](const wire::Table& reply) { OnLoginReply(reply); }));
  }));
}

// Marks that a connect belongs to the switch, so that the next disconnect can be told from the
// master's drop and counted as a failure.
void LobbyController::HandleNetworkConnecting(const std::any& message) {
  ScreenController::HandleNetworkConnecting(message);
  if (isDisconnectToJoinGameServer) gameServerConnecting = true;
}

void LobbyController::HandleNetworkDisconnect(const std::any& message) {
  ScreenController::HandleNetworkDisconnect(message);
  // The master's own drop at the switch comes before any game-server connect.
  if (!isDisconnectToJoinGameServer || !gameServerConnecting) return;
  // Cleared so that one connect is counted at most once, even if several disconnects are broadcast
  // for it.
  gameServerConnecting = false;
  auto& client = Network::TarvicClient::Instance();
  if (client.Server != Network::ServerConnection::GameServer) return;
  // With 3 attempts allowed, the first two failures leave the count at 1 and 2 and return, letting
  // the client retry; the third makes it 3 and falls through to the master.
  if (++gameServerFailures < kGameServerAttempts) return;
  // The client reconnects right after this broadcast, to the server it is
  // told now; the login there leaves the room and resumes the lobby.
  engine::Log::Warning(TAG, "the game server {} does not answer: back to the master server",
                       client.GameServerAddress);
  client.DisconnectThenGoTo(Network::ServerConnection::MasterServer);
}

// Ends the sign-in. The choice rests on two facts, whether a switch was asked for and which server
// the client is on now: both must point to the game server for the match scene to load.
void LobbyController::OnLoginReply(const wire::Table& data) {
  const ATH::ATH0_Response answer(data);
  if (answer.ErrorCode != 0) return View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
  engine::Log::Info(TAG, "OnResponse_LoginATH0, cacheMaxPlayer: {}", cacheMaxPlayer);
  framework::StoreLoginAnswer(answer);
  framework::DataDispatcher::Instance().SetExtra("InGame").PutExtra("PassRoom", cachePassword);
  if (isDisconnectToJoinGameServer &&
      Network::TarvicClient::Instance().Server != Network::ServerConnection::GameServer) {
    // The game server could not be reached and the client went back to the
    // master, where the match's room cannot be joined: back to the lobby.
    engine::Log::Warning(TAG, "the game server was not reached: back to the lobby");
    // Must be cleared before the test below, which then takes the lobby branch; later
    // reconnections also count as ordinary ones.
    isDisconnectToJoinGameServer = false;
    LeavePreMatchRoom();
    framework::Notices::Notify(ClientConfig::Language::Table().Term("MATCHING_GAME_SERVER_UNREACHABLE"));
  }
  if (isDisconnectToJoinGameServer) {
    engine::Log::Info(TAG, "RECONNECT TO JOIN INGAME");
    View().ChangeIngameScene(std::string(framework::TagAssetBundle::SceneName::MAP1v3),
                             std::string(framework::TagAssetBundle::SceneName::GAME_PLAY), false);
  } else {
    engine::Log::Info(TAG, "RECONNECT NORMALLY AFTER LOSING NETWORK");
    View().ActionAfterNetworkConnected();
  }
  ShowLoading(false);
}

void LobbyController::LeavePreMatchRoom() {
  auto* screens = framework::UIScreenManager::Instance();
  // The size test keeps the last screen on the stack even when no main lobby is found there. With
  // the main lobby under two other screens, the loop goes back twice and stops.
  while (screens && screens->StackSize() > 1 && screens->GetLastScreen() &&
         screens->GetLastScreen()->screenName != framework::EScreenName::MAIN_LOBBY)
    screens->GoBackScreen();
}

void LobbyController::Request_MatchingSBI4(std::uint8_t max_player, std::uint8_t gameMode,
                                           std::int32_t teamID) {
  SBI::SBI4_Matching_Request request;
  request.MaxPlayer = max_player;
  request.JoinMode = gameMode;
  request.TeamId = teamID;
  // Opens the guard in OnRoomReply again, so that the first reply with an address is taken for
  // this request.
  _joinedRoom = false;
  cacheMaxPlayer = max_player;
  Send(*this, request, [this](const wire::Table& data) { OnRoomReply(data); });
}

// The answer goes through the same OnRoomReply as matching, so both ways into a room store the
// same data and end in the same view call.
void LobbyController::Request_JoinRoomSBI2(std::int32_t roomId, std::int32_t teamID) {
  SBI::SBI2_JoinRoomMaster_Request request;
  request.RoomId = roomId;
  request.Password = std::string();
  request.TeamId = teamID;
  _joinedRoom = false;
  Send(*this, request, [this](const wire::Table& data) { OnRoomReply(data); });
}

// A reply without an address names no room to connect to and is passed over. Once one with an
// address has been taken, further ones are ignored until a new request resets _joinedRoom. Errors
// are tested first and so are shown in either state.
void LobbyController::OnRoomReply(const wire::Table& data) {
  const SBI::SBI4_Matching_Response answer(data);
  if (answer.ErrorCode != 0) return View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
  if (_joinedRoom || answer.Address.value_or("").empty()) return;
  _joinedRoom = true;
  cacheGameId = answer.GameId;
  // The server's number is cast straight to the enum, so the values of GamePlayMode have to agree
  // with the JoinMode numbers of the protocol.
  framework::GameConfig::currentGamePlayMode =
      static_cast<framework::GameConfig::GamePlayMode>(answer.JoinMode);
  engine::Log::Info(TAG, "OnResponse_CreateOrJoinRoomSBI4, cacheGameId: {}", cacheGameId);
  engine::Log::Info(TAG, "Current Mode : {}", answer.JoinMode);
  // Address can be dereferenced here because the test above has already turned away a missing or
  // empty one.
  framework::DataDispatcher::Instance()
      .SetExtra("InGame")
      .PutExtra("GameId", cacheGameId)
      .PutExtra("Address_game", *answer.Address);
  engine::Preferences::Player().SetInt("GameId", answer.GameId);
  View().CreateOrJoinRoomSuccess();
}

// The three fields are set before the switch because its network events are judged by them: the
// master's drop must find gameServerConnecting false, and each match starts with its full number
// of attempts.
void LobbyController::SwitchNetWorkToGameServer() {
  isDisconnectToJoinGameServer = true;
  gameServerConnecting = false;
  gameServerFailures = 0;
  engine::Log::Info(TAG, "SWITCH NETWORK TO GAMESERVER CONTROLLER -----------------------");
  Network::Network::SwitchNetworkTo(Network::ServerConnection::GameServer);
}

void LobbyController::Request_GetPrivateChatsLOB22() {
  Send(*this, LOB::LOB22_ChatPlayers_Request(), [this](const wire::Table& data) {
    const LOB::LOB22_ChatPlayers_Response answer(data);
    if (answer.ErrorCode != 0) return View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
    // A missing list is passed on as an empty one, so the view is told of every successful answer.
    View().PrivateChat_ShowNoti(answer.Friends.value_or(std::vector<FRI::Entities::Friend>{}));
  });
}

// The reply is read for its error alone; nothing from it is passed to the view on success.
void LobbyController::Request_GetEventsLOB50() {
  Send(*this, LOB::LOB50_Request(), [this](const wire::Table& data) {
    const LOB::LOB50_Response answer(data);
    if (answer.ErrorCode != 0) View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
  });
}

void LobbyController::Request_BannerEvent() {
  Send(*this, EVT::EVT3_BannerAdmobRequest(), [this](const wire::Table& data) {
    const EVT::EVT3_BannerAdmobResponse answer(data);
    if (answer.ErrorCode != 0) return View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
    View().ShowListBannerEvent(answer.BannerAdmobs.value_or(std::vector<EVT::BannerAdmob>{}));
  });
}

void LobbyController::Request_Notice() {
  Send(*this, ATH::ATH9_Request(), [this](const wire::Table& data) {
    // A refused count would zero every badge and counter: it changes nothing.
    if (ATH::ATH9_Response(data).ErrorCode != 0) return;
    // The reply's table is read a second time, now as the counter push, so that an answer and push
    // 109 share one path.
    CopyCounters(data);
  });
}

// Replaces the cached values instead of adding to them, so a repeated push does no harm to the
// counts. The view is told last, when the whole set is in place.
void LobbyController::CopyCounters(const wire::Table& data) {
  const ATH::ATH9_NotifyNumber_Push counters(data);
  using framework::RuntimeCachedData;
  RuntimeCachedData::UnReadNumberChat = counters.UnReadNumberChat;
  RuntimeCachedData::UnReadNumberAnnounceSystem = counters.UnReadNumberAnnounceSystem;
  RuntimeCachedData::UnReadNumberAnnouncePerson = counters.UnReadNumberAnnouncePerson;
  RuntimeCachedData::UnReadNumberLuckyWheel = counters.UnReadNumberLuckyWheel;
  RuntimeCachedData::UnReadNumberDailyEvent = counters.UnReadNumberDailyEvent;
  RuntimeCachedData::UnReadNumberEvent = counters.UnReadNumberEvent;
  RuntimeCachedData::UnReadNumberMission = counters.UnReadNumberMission;
  RuntimeCachedData::NumberInviteFriend = counters.NumberInviteFriend;
  RuntimeCachedData::UnReadNumberChatFriend = counters.UnReadNumberChatFriend;
  RuntimeCachedData::SetActiveGuid(counters.ActiveGuid);
  RuntimeCachedData::WelcomeMessage = counters.Message.value_or("");
  RuntimeCachedData::TimeToFreeLucky = counters.TimeToFreeLucky;
  RuntimeCachedData::CanRevFirstCashInMission = counters.CanRevFirstCashInMission;
  RuntimeCachedData::EventTaskCanExchange = counters.EventTaskCanExchange;
  RuntimeCachedData::UnReadNumberMisionDaily = counters.UnReadNumberMisionDaily;
  View().ShowUnreadFunctionNoti();
}

void LobbyController::Request_LogoutATH2() { Send(*this, ATH::ATH2_Request(), {}); }

void LobbyController::Request_ChangeLanguageUDT1(const std::string& lang) {
  UDT::UDT1_Language_Request request;
  request.Language = lang;
  Send(*this, request, {});
}

// The view hears of a refusal only; a successful answer is not passed on from here.
void LobbyController::Request_GameMode() {
  Send(*this, SBI::SBI9_GameMode_Request(), [this](const wire::Table& data) {
    const SBI::SBI9_GameMode_Response answer(data);
    if (answer.ErrorCode != 0) View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
  });
}

void LobbyController::Request_StartGuid() {
  Send(*this, ATH::ATH10_StartGuid_Request(), [this](const wire::Table& data) {
    // The training room opens once the server has agreed; a refusal leaves the player where they
    // are, without a dialog.
    if (ATH::ATH10_StartGuid_Response(data).ErrorCode == 0) View().GotoTrainningRoom();
  });
}

void LobbyController::Request_EndGuid() {
  Send(*this, ATH::ATH11_EndGuid_Request(), [this](const wire::Table& data) {
    // The end reply is read through the start reply's type, of which only the error code and text
    // are used.
    const ATH::ATH10_StartGuid_Response answer(data);
    if (answer.ErrorCode != 0) View().ShowErrorDialog(answer.ErrorMsg.value_or(""));
  });
}

// Nothing waits for an answer; player updates reach the view through push 94 in HandlePush.
void LobbyController::SendPlayerInfor(const SBI::SBI10_PlayerAction_Request& request) {
  Send(*this, request, {});
}

// The table is taken by value, so the coroutine holds its own parameter and does not depend on a
// reference to the caller's. The view is tested once at the top because View() dereferences
// without a check. Codes without a case are ignored.
engine::Routine LobbyController::HandlePush(std::uint8_t opCode, wire::Table data) {
  if (!View_) co_return;
  switch (opCode) {
    case 76: {
      const SBI::SBI4GameStatePush push(data);
      View().OnPushGameStateMatching(push.GameState, push.TimePrepare);
      break;
    }
    case 94: View().UpdatePlayerInRoom(SBI::SBI10_PlayerAction_Push(data)); break;
    case 101: {
      const MAH::MAH8_AcceptInvite_Push push(data);
      // A state of 1 brings the team to the view. With another state the team is left alone, and
      // the server's message is shown if it has one.
      if (push.AcceptState == 1) {
        View().UpdatePlayerAcceptInvite(push.MasterId, push.Teams.value_or(std::vector<MAH::TeamPlayer>{}),
                                        push.TeamId);
      } else if (!push.Message.value_or("").empty()) {
        if (auto* dialogs = framework::DialogExViewScript::Instance())
          dialogs->ShowNotification(*push.Message);
      }
      break;
    }
    case 109: CopyCounters(data); break;
    case 120: {
      const MSG::MSG0_Push push(data);
      // The push is copied field by field into the ChatDetail that the view takes; its type is not
      // part of that struct and travels beside it.
      MSG::ChatDetail chat;
      chat.Message = push.Message;
      chat.Nickname = push.Nickname;
      chat.UserId = push.UserId;
      chat.Avatar = push.Avatar;
      chat.RoomId = push.RoomId;
      chat.IsMemberVip = push.IsMemberVip;
      View().AttachMessage(chat, push.Type);
      break;
    }
    case 136: {
      const ANN::ANN10_Push push(data);
      View().ShowMessageSystem(push.Cate, push.Message.value_or(std::vector<std::string>{}), push.Ruby);
      break;
    }
    case 152:
      // The team was broken up: the play panel, when there is one, leaves it.
      if (auto* panel = MatchingPanelView::Instance()) panel->OnCancelTeam();
      break;
    case 177: {
      const LOB::LOB10_SendChat_Push push(data);
      // A push without a chat has no sender to show, and Chats is dereferenced below.
      if (!push.Chats) break;
      // Stands for the sender alone: id, nickname and avatar are filled in, the other fields keep
      // their defaults, and the text of the chat is not passed on.
      FRI::Entities::Friend sender;
      sender.UserId = push.Chats->Sender;
      sender.Nickname = push.Chats->SenderNickname;
      sender.Avatar = push.Chats->Avatar;
      View().PrivateChat_AppendNoti(sender);
      break;
    }
    case 182: View().ShowAddFri(); break;
    case 230: View().LoginOtherDevice(ATH::ATH0_Push(data).Message.value_or("")); break;
    default: break;
  }
  co_return;
}

}  // namespace lobby
