// Matchmaking on the master server: the queue of a mode (SBI4), a room of
// one's own, announced in the world chat with its id so that others can
// join it from the line, and joining it (SBI3, SBI2), its start by its
// master (SBI6), the
// room as it stands (SBI5) and leaving it (SBI8, answered with success even
// outside a room, so that the client can always close its popup).
#include <fmt/format.h>

#include <cstdint>

#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "server/families/families.h"
#include "server/matchmaking.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::SBI::Player;
using GameProtocol::SBI::SBI2_JoinRoomMaster_Request;
using GameProtocol::SBI::SBI2_JoinRoomMaster_Response;
using GameProtocol::SBI::SBI3_CreateRoomMaster_Request;
using GameProtocol::SBI::SBI3_CreateRoomMaster_Response;
using GameProtocol::SBI::SBI4_Matching_Request;
using GameProtocol::SBI::SBI4_Matching_Response;
using GameProtocol::SBI::SBI5_Request;
using GameProtocol::SBI::SBI5_Response;
using GameProtocol::SBI::SBI6_StartGame_Request;
using GameProtocol::SBI::SBI6_StartGame_Response;
using GameProtocol::SBI::SBI8_Request;
using GameProtocol::SBI::SBI8_Response;

// Goes with each refusal in this file; the text beside it is what tells one cause from another.
constexpr std::int16_t kRefused = -1;
// Equal to the world channel's type in msg_family.cpp, which makes the announcement of a new room
// arrive as an ordinary world chat line.
constexpr std::uint8_t kWorldChat = 0;

// Shared end of queueing, creating and joining. It is a template because the three answers are
// separate types that happen to have the same Address, GameId and JoinMode fields. It answers the
// request exactly once, with a failure or with the match to connect to, so a caller must not reply
// again after it.
template <class Response>
void Entering(RequestContext& context, const Matchmaking::Refusal& refusal,
              const Matchmaking::Entered& entered) {
  // Leaves before `entered` is read, since its fields count only when the matchmaker has accepted
  // the account.
  if (refusal) return context.Fail(kRefused, *refusal);
  Response response;
  response.Address = context.server.GameAddress();
  response.GameId = entered.game_id;
  response.JoinMode = entered.join_mode;
  context.Reply(response);
}

void Queue(RequestContext& context) {
  SBI4_Matching_Request request(context.table);
  Matchmaking::Entered entered;
  // The matchmaker reports in two ways: the returned refusal is empty on success, and the match's
  // id and mode come back through `entered`.
  auto refusal = context.server.Matching().Queue(*context.session.account_id, request.JoinMode,
                                                 request.MaxPlayer, request.TeamId, entered);
  Entering<SBI4_Matching_Response>(context, refusal, entered);
}

// Answers the creator first and announces the room afterwards, so a refused room is not
// advertised.
void CreateRoom(RequestContext& context) {
  SBI3_CreateRoomMaster_Request request(context.table);
  Matchmaking::Entered entered;
  // A name or password missing from the request is passed on as an empty string.
  auto refusal = context.server.Matching().Create(*context.session.account_id, request.RoomName.value_or(""),
                                                  request.Blind, request.MaxPlayer, request.JoinMode,
                                                  request.Password.value_or(""), entered);
  Entering<SBI3_CreateRoomMaster_Response>(context, refusal, entered);
  // Entering has already sent the refusal; going on from here would announce a room that was not
  // made.
  if (refusal) return;
  // Read back from the matchmaker so that the announcement shows the name, seats and blind the
  // room really has, not those requested.
  const Matchmaking::Room* room = context.server.Matching().RoomOf(*context.session.account_id);
  GameProtocol::MSG::MSG0_Push line;
  line.Type = kWorldChat;
  line.UserId = *context.session.account_id;
  line.Nickname = Matchmaking::NicknameOf(context.database, line.UserId);
  line.Avatar = std::string("0");
  // The number is that of all seats, taken or empty: a room "Duel" with 4 seats and blind 100 is
  // announced as: Room "Duel" is open: 4 players, stake 100.
  line.Message =
      fmt::format("Room \"{}\" is open: {} players, stake {}.", room->name, room->seats.size(), room->blind);
  // The same id the creator received as GameId, and the one JoinRoom expects back as RoomId.
  line.RoomId = entered.game_id;
  // Pushed straight to the lobby sessions. Nothing here writes the line to chat_lines, from which
  // the world chat's history is read.
  for (Session* session : context.server.SignedInSessions(Role::Master)) context.server.Push(*session, line);
}

void JoinRoom(RequestContext& context) {
  SBI2_JoinRoomMaster_Request request(context.table);
  Matchmaking::Entered entered;
  // Must come before the cast below: 4294967297 cut to 32 bits would be 1, the id of some other
  // room.
  if (request.RoomId <= 0 || request.RoomId > INT32_MAX) return context.Fail(kRefused, "That room is gone.");
  auto refusal =
      context.server.Matching().Join(*context.session.account_id, static_cast<std::int32_t>(request.RoomId),
                                     request.Password.value_or(""), entered);
  Entering<SBI2_JoinRoomMaster_Response>(context, refusal, entered);
}

void StartGame(RequestContext& context) {
  // The request carries nothing that is read here; the matchmaker finds the room from the account
  // and decides whether it may start.
  if (auto refusal = context.server.Matching().Start(*context.session.account_id))
    return context.Fail(kRefused, *refusal);
  context.Reply(SBI6_StartGame_Response());
}

void RoomInfo(RequestContext& context) {
  const Matchmaking::Room* room = context.server.Matching().Describe(*context.session.account_id);
  if (!room) return context.Fail(kRefused, "You are not in a room.");
  SBI5_Response response;
  std::vector<Player> players;
  // Walks by index because PlayerOf needs the seat's number. Empty seats are skipped, so with 4
  // seats of which 0 and 2 are taken the answer lists two players while MaxPlayer stays 4.
  for (std::size_t seat = 0; seat < room->seats.size(); ++seat) {
    if (room->seats[seat]) players.push_back(Matchmaking::PlayerOf(*room, seat));
  }
  response.Players = std::move(players);
  // A master of 0 means the room has none, and the name is then left empty instead of being looked
  // up.
  response.MasterPlayer =
      room->master ? Matchmaking::NicknameOf(context.database, room->master) : std::string();
  response.MaxPlayer = static_cast<std::int32_t>(room->seats.size());
  response.RoomName = room->name;
  response.RoomId = room->id;
  response.Blind = room->blind;
  // Sent empty whatever the room's settings are, so the answer does not reveal the password to
  // those inside.
  response.Password = std::string();
  context.Reply(response);
}

void LeaveRoom(RequestContext& context) {
  context.server.Matching().Leave(*context.session.account_id);
  context.Reply(SBI8_Response());
}

}  // namespace

// The handlers dereference the session's account id without testing it, so these entries must keep
// Access::SignedIn.
void RegisterMatchingFamily(Router& router) {
  router.Add(SBI2_JoinRoomMaster_Request::kCodeRun, Router::Access::SignedIn, JoinRoom);
  router.Add(SBI3_CreateRoomMaster_Request::kCodeRun, Router::Access::SignedIn, CreateRoom);
  router.Add(SBI4_Matching_Request::kCodeRun, Router::Access::SignedIn, Queue);
  router.Add(SBI5_Request::kCodeRun, Router::Access::SignedIn, RoomInfo);
  router.Add(SBI6_StartGame_Request::kCodeRun, Router::Access::SignedIn, StartGame);
  router.Add(SBI8_Request::kCodeRun, Router::Access::SignedIn, LeaveRoom);
}

}  // namespace server
