/*
 * Turns the room's requests and server pushes into calls on the room view. Room information fills
 * two caches, the master's name and the room's size, which later pushes use where they lack those
 * values. A match starts in two steps: one push records the game and its server address and puts
 * up the loading screen, and a later one stores the address again and tells the view to switch.
 * Answers and pushes can arrive when the view is gone, so it is checked before each use, while
 * caches and addresses are still updated.
 */
#include "lobby/matching/room_controller.h"

#include <vector>

#include "engine/scene/component.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/server_config.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/typed_request.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "network/client/push_manager.h"
#include "network/client/tarvic_client.h"
#include "protocol/fri/fri_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/sbi/sbi_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol;

// An absent text becomes an empty one, which the matching popup's error methods take as nothing to
// show.
std::string TextOf(const wire::Text& text) { return text.value_or(""); }

}  // namespace

RoomController::RoomController(IRoomView* view) : BaseController(view), View(view) {}

// Needs the controller to be owned by a shared_ptr already, because of shared_from_this, so it
// cannot run from the constructor.
void RoomController::RegisterPushHandlers() {
  BaseController::RegisterPushHandlers();
  auto self = std::static_pointer_cast<framework::IPushHandler>(shared_from_this());
  for (std::uint8_t code : kPushCodes) Network::PushManager::Instance().RegisterPushHandler(code, self);
}

void RoomController::UnregisterPushHandlers() {
  BaseController::UnregisterPushHandlers();
  // Goes through the same code list as the registration, so a code added to kPushCodes is both
  // registered and removed.
  for (std::uint8_t code : kPushCodes) Network::PushManager::Instance().UnRegisterPushHandler(code, this);
}

void RoomController::Request_GetRoomLobbyInforSBI5() {
  framework::SendRequest<SBI::SBI5_Response>(
      *this, SBI::SBI5_Request(),
      {.on_success =
           [](RoomController& self, const SBI::SBI5_Response& answer, const SBI::SBI5_Request&) {
             // Both caches are filled before the view check, so later pushes find them even if
             // this answer had no view to draw on.
             self.cacheRoomMaster = TextOf(answer.MasterPlayer);
             self.cacheMaxPlayerSlot = answer.MaxPlayer;
             if (!self.View) return;
             // A missing player list counts as an empty one, giving zero taken places. The number
             // of taken places is the length of this list, not a field of the answer.
             const auto players = answer.Players.value_or(std::vector<SBI::Player>{});
             self.View->ShowRoomInfor(self.cacheRoomMaster, static_cast<std::int32_t>(players.size()),
                                      self.cacheMaxPlayerSlot, TextOf(answer.RoomName), answer.RoomId,
                                      answer.Blind);
             self.View->ShowListPlayers(self.cacheRoomMaster, players, self.cacheMaxPlayerSlot);
           },
       .on_error =
           [](RoomController& self, const SBI::SBI5_Response& answer, const SBI::SBI5_Request&) {
             // The order matters to the player: the reason is shown first, then LeaveRoomSuccess
             // closes the popup just as a real leave would.
             if (!self.View) return;
             // No room on the server: nothing is being matched any more.
             self.View->ShowErrorDialog(TextOf(answer.ErrorMsg));
             self.View->LeaveRoomSuccess();
           },
       .server_text = framework::ServerText::Never});
}

// Only a refusal is handled here. The start itself is acted on when the pushes reach OnGameStarted
// and OnStartMatch.
void RoomController::Request_StartGameChallengeSBI6() {
  framework::SendRequest<SBI::SBI6_StartGame_Response>(
      *this, SBI::SBI6_StartGame_Request(),
      {.on_error =
           [](RoomController& self, const SBI::SBI6_StartGame_Response& answer,
              const SBI::SBI6_StartGame_Request&) {
             if (self.View) self.View->ShowErrorDialog(TextOf(answer.ErrorMsg));
           },
       .server_text = framework::ServerText::Never});
}

// The popup closes only on success. After an error the player may still be in the room, so the
// popup stays and shows the server's text.
void RoomController::Request_LeaveRoomSBI8() {
  framework::SendRequest<SBI::SBI8_Response>(
      *this, SBI::SBI8_Request(),
      {.on_success =
           [](RoomController& self, const SBI::SBI8_Response&, const SBI::SBI8_Request&) {
             if (self.View) self.View->LeaveRoomSuccess();
           },
       .on_error =
           [](RoomController& self, const SBI::SBI8_Response& answer, const SBI::SBI8_Request&) {
             if (self.View) self.View->ShowErrorDialog(TextOf(answer.ErrorMsg));
           },
       .server_text = framework::ServerText::Never});
}

void RoomController::Request_AddFriendFRI0(std::int64_t userID) {
  FRI::FRI0_AddFriend_Request request;
  request.PlayerId = userID;
  // One handler serves both outcomes, as the answer carries its text in ErrorMsg either way.
  auto notify = [](RoomController& self, const FRI::FRI0_AddFriend_Response& answer,
                   const FRI::FRI0_AddFriend_Request&) {
    if (self.View) self.View->ShowErrorNotify(TextOf(answer.ErrorMsg));
  };
  framework::SendRequest<FRI::FRI0_AddFriend_Response>(
      *this, request,
      {.on_success = notify, .on_error = notify, .server_text = framework::ServerText::Never});
}

// The table is taken by value because a coroutine keeps its own parameters, whereas a reference
// could outlive the caller's table. The handlers run to their end without suspending, and a code
// not listed is ignored.
engine::Routine RoomController::HandlePush(std::uint8_t opCode, wire::Table data) {
  switch (opCode) {
    case SBI::SBI2_Push::kOpCode: OnPlayerJoined(data); break;
    case SBI::SBI8_Push::kOpCode: OnPlayerLeft(data); break;
    case SBI::SBI3_Push::kOpCode: OnGameStarted(data); break;
    case MAH::MAH0_StartMatch_Push::kOpCode: OnStartMatch(data); break;
    default: break;
  }
  co_return;
}

void RoomController::OnPlayerJoined(const wire::Table& data) {
  const SBI::SBI2_Push push(data);
  // A push without a player still updates the counts, with a default player whose name is logged
  // as empty.
  const SBI::Player player = push.Player.value_or(SBI::Player{});
  engine::Log::Info(TAG, "Player Join Waiting Room: {}", TextOf(player.Nickname));
  if (View) View->ShowPlayerJoinWaitingRoom(cacheRoomMaster, player, push.TotalPlayer, push.MaxPlayer);
}

void RoomController::OnPlayerLeft(const wire::Table& data) {
  const SBI::SBI8_Push push(data);
  // The master may change when somebody leaves, so the cache is renewed before the view is told.
  // With a cached size of 4 and a TotalPlayer of 2, the view draws two taken places out of four.
  cacheRoomMaster = TextOf(push.MasterPlayer);
  // The room's size is the cached one: the push does not carry it.
  if (View) View->PlayerGoOut(push.UserId, push.TotalPlayer, cacheMaxPlayerSlot, cacheRoomMaster);
}

void RoomController::OnGameStarted(const wire::Table& data) {
  const SBI::SBI3_Push push(data);
  // The game's id goes both to the dispatcher's "InGame" data and to the preferences, before the
  // view hears of the game.
  framework::DataDispatcher::Instance().SetExtra("InGame").PutExtra("GameId", push.GameId);
  engine::Preferences::Player().SetInt("GameId", push.GameId);
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowLoading(true);
  Network::TarvicClient::Instance().SetGameServerAddress(TextOf(push.Address));
  // The switch itself waits for the start-match push.
  if (View) View->Push_SwitchToGameServer();
}

void RoomController::OnStartMatch(const wire::Table& data) {
  const MAH::MAH0_StartMatch_Push push(data);
  // Used for the log line only. A null view gives a null component here, which is logged as "(no
  // view)".
  const auto* component = dynamic_cast<const engine::Component*>(View.Get());
  engine::Log::Info(TAG, "Server Push Start Game - {}", component ? component->TypeName() : "(no view)");
  // The address must be in both places before Push_StartMatch, since that call makes the lobby
  // switch servers.
  framework::ServerConfig::GAMESERVER_ADDRESS = TextOf(push.Address);
  Network::TarvicClient::Instance().SetGameServerAddress(TextOf(push.Address));
  if (View) View->Push_StartMatch();
}

}  // namespace lobby
