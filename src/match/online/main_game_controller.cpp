/*
 * Turns the match's traffic into view calls: pushes enter through HandlePush, room events through
 * HandleAppMessage, and both decode the raw table into a typed message before passing it on.
 * Requests leave through the Send helper, which ties a reply to the controller's lifetime. The
 * team learned from the player list is kept between calls, because a later joiner is set up
 * against it. After a reconnection, HandleNetworkReady starts a chain of handshake, login and room
 * join, in which each later step is sent from the reply to the one before.
 */
#include "match/online/main_game_controller.h"

#include <functional>
#include <memory>
#include <string>

#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/handshake.h"
#include "framework/config/user_info.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/data_listener.h"
#include "framework/core/network_link.h"
#include "framework/data/enum_define.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "network/client/connection_recovery.h"
#include "network/client/push_manager.h"
#include "network/room/tarvic_network.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/fri/fri_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/udt/udt_messages.h"

namespace Ravok::Controller {
namespace {

using namespace GameProtocol;
using framework::MessageType;

// Sends `request`; its reply table reaches `on_reply` while `self` lives.
template <typename Request>
void Send(MainGameController& self, Request request, std::function<void(const wire::Table&)> on_reply) {
  framework::NetworkLink* link = framework::NetworkLink::Current();
  // Without a link the request is dropped and on_reply never runs, so a caller must not count on
  // an answer.
  if (!link) {
    engine::Log::Warning(MainGameController::TAG, "no network: {} dropped", Request::kCodeRun);
    return;
  }
  // Replies arrive later, perhaps after the controller is gone. The handle is tested before
  // on_reply is called, which is why the callbacks in this file can capture a plain this.
  engine::Handle<engine::Object> alive(&self);
  link->SendOperation(request,
                      framework::DataListener::FromCallback(
                          [alive, on_reply = std::move(on_reply)](std::uint8_t, const wire::Table& data) {
                            if (alive && on_reply) on_reply(data);
                          }));
}

void ShowLoading(bool shown) {
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(shown);
}

constexpr auto kBulletDebug = static_cast<std::uint8_t>(EnumDefine::ITEM::BULLET_DEBUG);

// The table a room event's broadcast carries, or none.
const wire::Table* EventTable(const std::any& message) { return std::any_cast<wire::Table>(&message); }

}  // namespace

MainGameController::MainGameController(framework::ISceneView& scene_view, IGameView& view)
    : ScreenController(scene_view), View(&view) {}

void MainGameController::RegisterMessengers() {
  ScreenController::RegisterMessengers();
  framework::BroadcastReceiver::Instance().AddMessenger(framework::MessageCode::APP, SharedMessenger());
}

void MainGameController::UnregisterMessengers() {
  ScreenController::UnregisterMessengers();
  framework::BroadcastReceiver::Instance().RemoveMessenger(framework::MessageCode::APP, this);
}

void MainGameController::RegisterPushHandlers() {
  // What the game server sent for this match and nobody took is not for the next.
  Network::PushManager::Instance().SetGameServerPushes({226, 92, 89, 90, 137, 68});
  // shared_from_this needs a shared_ptr that already owns the controller, as the view's
  // make_shared provides, so this must not be reached from the constructor.
  auto self = std::static_pointer_cast<framework::IPushHandler>(shared_from_this());
  for (std::uint8_t code : kPushCodes) Network::PushManager::Instance().RegisterPushHandler(code, self);
}

void MainGameController::UnregisterPushHandlers() {
  // Walks the same list as the registration. A new code goes into kPushCodes and also needs a case
  // in HandlePush, or the default branch drops it.
  for (std::uint8_t code : kPushCodes) Network::PushManager::Instance().UnRegisterPushHandler(code, this);
}

engine::Routine MainGameController::HandlePush(std::uint8_t op_code, wire::Table data) {
  if (!View) co_return;
  switch (op_code) {
    case 226: {
      const GAM::GAM22_Push push(data);
      // A joiner announced before the first player list is set up against team 0, the initial
      // value of teamID.
      if (push.PlayerGameInfo) View->CreateCharacter(kJoinerActor, teamID, *push.PlayerGameInfo);
      break;
    }
    case 92: OnPlayerList(data); break;
    case 89: View->OnCaptureFlag(GAM::GAM26_Push(data)); break;
    case 90: View->OnSpawnFlag(GAM::GAM25_Push(data)); break;
    case 120: {
      const MSG::MSG0_Push push(data);
      if (push.Message) View->OnReceivedNewMessage(static_cast<std::int32_t>(push.UserId), *push.Message);
      break;
    }
    case 137: View->OnEndGame(GAM::GAM8_Push(data)); break;
    case 68: View->ShowKillNotify(GAM::GAM27_Push(data)); break;
    default: break;
  }
  // The view call is complete before the routine waits, and no member is read afterwards.
  co_await engine::NextFrame();
}

void MainGameController::OnPlayerList(const wire::Table& data) {
  const GameServerOperations::JoinResponse push(data);
  const std::vector<GAM::PlayerGameInfo> players =
      push.PlayerGameInfoes.value_or(std::vector<GAM::PlayerGameInfo>{});
  // The team must be known before the first character is made, since each CreateCharacter call
  // takes it. With local actor 3 and a list of 1, 2, 3, players 1 and 2 are already built against
  // 3's team. If no entry matches, teamID keeps its earlier value.
  for (const auto& player : players)
    if (player.ActorNbr == push.ActorNr) {
      teamID = player.TeamId;
      break;
    }
  for (const auto& player : players) {
    if (!View) return;  // a set-up may end the scene
    View->CreateCharacter(push.ActorNr, teamID, player);
  }
  // Runs after the characters are made, and also when the list is empty.
  if (View) View->StartCountDownTimeMatch(push.ActorNr, teamID, push.TotalTimePlay, players);
}

void MainGameController::HandleAppMessage(MessageType type, const std::any& message, const std::any&) {
  if (!View) return;
  // The pointer form of any_cast gives null for another type instead of throwing, so an APP
  // broadcast without a table is ignored. The pointer leads into message and is valid only during
  // this call.
  const wire::Table* table = EventTable(message);
  if (!table) return;
  switch (type) {
    case MessageType::UpdateWorldEntities: {
      const GAM::RaiseEvent event(*table);
      if (event.Data) View->UpdateEntities(event);
      break;
    }
    case MessageType::UpdateBulletDebug: {
      const GAM::GAM24_Push items(*table);
      // One list carries both debug shapes and real items, told apart by type. The view is tested
      // again for each entry because handling the previous one may have ended it.
      for (const auto& item : items.ItemDatas.value_or(std::vector<GAM::ItemData>{})) {
        if (!View) return;
        if (item.ItemType == kBulletDebug) {
          View->UpdateBulletDebug(item);
        } else {
          View->UpdateItemGame(item);
        }
      }
      break;
    }
    case MessageType::UpdateCharacterInfor:
      View->UpdateCharacterInfor(GAM::GAM20_Push(*table).Players.value_or(std::vector<GAM::PlayerUpdate>{}));
      break;
    default: break;
  }
}

void MainGameController::RequestJoinRoom() {
  // With no stored GameId the room name becomes "0", and the join is still attempted.
  std::string room = std::to_string(engine::Preferences::Player().GetInt("GameId", 0));
  if (Network::TarvicNetwork::JoinRoom(room)) return;
  engine::Log::Warning(TAG, "the join of room {} could not be sent; back to the lobby", room);
  Network::ConnectionRecovery::LoadLobbyByError();
}

void MainGameController::RequestQuitToLobby() { Send(*this, GAM::GAM11_Request(), {}); }

void MainGameController::Request_SendMessage(std::uint8_t type, const std::string& mgs) {
  MSG::MSG0_Request request;
  request.Message = mgs;
  request.Type = type;
  Send(*this, request, {});
}

void MainGameController::Request_AddFriendFRI0(std::int64_t userId) {
  FRI::FRI0_AddFriend_Request request;
  request.PlayerId = userId;
  // The view can go while the controller lives on, so it is tested again when the reply comes. A
  // reply without a text shows an empty one.
  Send(*this, request, [this](const wire::Table& data) {
    if (View) View->ShowNotifyResponse(FRI::FRI0_AddFriend_Response(data).ErrorMsg.value_or(""));
  });
}

void MainGameController::HandleNetworkConnecting(const std::any& message) {
  ScreenController::HandleNetworkConnecting(message);
  engine::Log::Warning(TAG, "MaingameController HandleNetworkConnecting");
}

void MainGameController::HandleNetworkDisconnect(const std::any& message) {
  ScreenController::HandleNetworkDisconnect(message);
  engine::Log::Warning(TAG, "MaingameController HandleNetworkDisconnect");
}

void MainGameController::HandleNetworkDeath(const std::any& message) {
  ScreenController::HandleNetworkDeath(message);
  engine::Log::Warning(TAG, "MaingameController HandleNetworkDeath");
}

// The first link to the game server is made before the match scene loads,
// so a Ready seen here follows a reconnection: handshake, login, and the
// room again.
void MainGameController::HandleNetworkReady(const std::any& message) {
  ScreenController::HandleNetworkReady(message);
  engine::Log::Warning(TAG, "HandleNetworkReady, RECONNECT INGAME");
  Send(*this, framework::HandshakeRequest(), [this](const wire::Table& data) {
    // A refused handshake ends the chain here, before the overlay is raised or the login sent.
    if (UDT::UDT0_Response(data).ErrorCode != 0) return;
    ShowLoading(true);
    using User = framework::ClientConfig::UserInfo;
    ATH::ATH0_Request login;
    login.Username = User::UNAME();
    login.Password = User::PASSWORD();
    login.Token = User::TOKEN();
    login.Session = User::SESSION();
    // This inner callback gets its own lifetime check from the second Send.
    Send(*this, login, [this](const wire::Table& reply) { OnLoginReply(reply); });
  });
}

void MainGameController::OnLoginReply(const wire::Table& data) {
  if (ATH::ATH0_Response(data).ErrorCode != 0) return;
  engine::Log::Info(TAG, "RECONNECT NORMALLY AFTER LOSING NETWORK");
  ShowLoading(false);
  // Reads GameId from the preferences again, so the rejoin goes to the same room as long as that
  // entry is unchanged.
  RequestJoinRoom();
}

}  // namespace Ravok::Controller
