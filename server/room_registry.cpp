#include "server/room_registry.h"

#include <charconv>

#include "engine/services/log.h"
#include "network/wire/dictionary.h"
#include "protocol/gam/gam_messages.h"
#include "server/database.h"
#include "server/server.h"

namespace server {
namespace {

constexpr std::string_view kTag = "Rooms";
constexpr std::uint8_t kJoinGame = 226, kRaiseEvent = 253;
constexpr std::uint8_t kSnapshotCode = 215, kSnapshotType = 33;
constexpr std::uint8_t kByteKey255 = 255;

wire::Value Shared(wire::Dictionary dictionary) {
  return wire::Value::NestedDictionary(std::make_shared<const wire::Dictionary>(std::move(dictionary)));
}

std::optional<std::int32_t> GameIdOf(const wire::Table& table) {
  if (const wire::Value* id = table.Find(10); id && id->Is<std::int32_t>()) return *id->As<std::int32_t>();
  if (const wire::Value* name = table.Find(255); name && name->Is<std::string>()) {
    const std::string& text = *name->As<std::string>();
    std::int32_t id = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error == std::errc() && end == text.data() + text.size()) return id;
  }
  return std::nullopt;
}

}  // namespace

std::size_t RoomRegistry::GameRoom::Inside() const {
  std::size_t inside = 0;
  for (const Seat& seat : seats) inside += seat.session ? 1 : 0;
  return inside;
}

RoomRegistry::RoomRegistry(Server& server, Database& database) : server_(server), database_(database) {}

RoomRegistry::GameRoom& RoomRegistry::Create(std::int32_t game_id,
                                             const std::vector<std::int64_t>& account_ids) {
  GameRoom room;
  room.game_id = game_id;
  room.max_players = static_cast<std::uint8_t>(account_ids.size());
  for (std::size_t i = 0; i < account_ids.size(); ++i) {
    Seat seat;
    seat.account_id = account_ids[i];
    GameProtocol::GAM::PlayerGameInfo& info = seat.info;
    info.ActorNbr = static_cast<std::int32_t>(i + 1);
    Database::Statement name(database_, "SELECT nickname FROM accounts WHERE id = ?1");
    info.Nickname = name.Bind(1, account_ids[i]).Step() ? name.Text(0) : std::string("Player");
    info.TeamId = static_cast<std::uint8_t>(i % 2 + 1);
    info.HP = 100;
    info.Life = 3;
    info.MoveSpeed = 5;
    info.JumpForce = 10;
    info.JumpCount = 2;
    room.seats.push_back(std::move(seat));
  }
  engine::Log::Info(kTag, "room {} made for {} players", game_id, account_ids.size());
  return rooms_[game_id] = std::move(room);
}

RoomRegistry::GameRoom* RoomRegistry::Find(std::int32_t game_id) {
  auto found = rooms_.find(game_id);
  return found == rooms_.end() ? nullptr : &found->second;
}

bool RoomRegistry::Serve(Session& session, const wire::OperationRequest& request, bool sealed) {
  if (request.code == kJoinGame) {
    Join(session, request, sealed);
    return true;
  }
  if (request.code == kRaiseEvent) {
    Relay(session, request);
    return true;
  }
  return false;
}

void RoomRegistry::Leave(const Session& session) {
  for (auto& [id, room] : rooms_) {
    for (Seat& seat : room.seats) {
      if (seat.session != &session) continue;
      seat.session = nullptr;
      engine::Log::Info(kTag, "actor {} left room {}", seat.info.ActorNbr, id);
    }
  }
}

std::pair<RoomRegistry::GameRoom*, RoomRegistry::Seat*> RoomRegistry::Where(const Session& session) {
  if (!session.account_id) return {nullptr, nullptr};
  for (auto& [id, room] : rooms_) {
    for (Seat& seat : room.seats) {
      if (seat.session == &session && seat.account_id == *session.account_id) return {&room, &seat};
    }
  }
  return {nullptr, nullptr};
}

void RoomRegistry::Refuse(Session& session, const wire::OperationRequest& request, bool sealed,
                          std::int16_t code, const char* text) {
  engine::Log::Info(kTag, "join refused ({}): {}", code, text);
  server_.SendResponse(session, wire::OperationResponse{request.code, code, std::string(text), {}}, sealed);
}

void RoomRegistry::Join(Session& session, const wire::OperationRequest& request, bool sealed) {
  if (session.role != Role::Game) return Refuse(session, request, sealed, kNoSuchGame, "No such game.");
  if (!session.account_id) return Refuse(session, request, sealed, kNotSignedIn, "Please sign in first.");
  std::optional<std::int32_t> game_id = GameIdOf(request.parameters);
  GameRoom* room = game_id ? Find(*game_id) : nullptr;
  if (!room) return Refuse(session, request, sealed, kNoSuchGame, "No such game.");
  Seat* seat = nullptr;
  for (Seat& candidate : room->seats)
    if (candidate.account_id == *session.account_id) seat = &candidate;
  if (!seat) return Refuse(session, request, sealed, kNotAMember, "You are not a player of this game.");
  if (!room->open) return Refuse(session, request, sealed, kGameClosed, "The game is closed.");
  if (!seat->session && room->Inside() >= room->max_players)
    return Refuse(session, request, sealed, kGameFull, "The game is full.");

  // A player in another room leaves it; a player back after a reconnect takes its seat again.
  if (seat->session != &session) Leave(session);
  seat->session = &session;
  auto now = std::chrono::steady_clock::now();
  if (!room->started) room->started = now;

  wire::Dictionary game;
  game.Set(wire::Value(kByteKey255), room->max_players);
  game.Set(wire::Value(std::uint8_t{253}), room->open);
  game.Set(wire::Value(std::uint8_t{254}), true);
  game.Set(wire::Value(std::uint8_t{252}), static_cast<std::uint8_t>(room->Inside()));
  wire::Dictionary actors;
  for (const Seat& other : room->seats) {
    if (!other.session) continue;
    actors.Set(
        wire::Value(other.info.ActorNbr),
        Shared(wire::Dictionary{{wire::Value(kByteKey255), wire::Value(other.info.Nickname.value_or(""))}}));
  }
  wire::Table reply{{248, Shared(std::move(game))}, {249, Shared(std::move(actors))}};
  server_.SendResponse(session, wire::OperationResponse{request.code, 0, std::nullopt, std::move(reply)},
                       sealed);

  GameProtocol::GameServerOperations::JoinResponse players;
  players.ActorNr = seat->info.ActorNbr;
  std::vector<GameProtocol::GAM::PlayerGameInfo> everyone;
  for (const Seat& each : room->seats) everyone.push_back(each.info);
  players.PlayerGameInfoes = std::move(everyone);
  auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - *room->started).count();
  players.TotalTimePlay = std::max<std::int64_t>(0, room->match_seconds - elapsed);
  server_.Push(session, players);
  engine::Log::Info(kTag, "actor {} joined room {}", seat->info.ActorNbr, room->game_id);
}

void RoomRegistry::Relay(Session& session, const wire::OperationRequest& request) {
  auto [room, seat] = Where(session);
  if (!room) {
    engine::Log::Warning(kTag, "a raised event from outside any room was dropped");
    return;
  }
  const wire::Value* code = request.parameters.Find(244);
  const wire::Value* content = request.parameters.Find(245);
  const auto* snapshot = content ? content->As<wire::Custom>() : nullptr;
  if (!code || *code != wire::Value(kSnapshotCode) || !snapshot || snapshot->code != kSnapshotType) {
    engine::Log::Warning(kTag, "a raised event that is not a snapshot was dropped");
    return;
  }
  wire::EventData event{kRaiseEvent, {{33, seat->info.ActorNbr}, {27, *content}}};
  for (const Seat& other : room->seats) {
    if (other.session && &other != seat) server_.SendEvent(*other.session, event, false);
  }
}

}  // namespace server
