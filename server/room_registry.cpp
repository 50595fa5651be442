/*
 * Seats players in rooms, runs each room's match and carries messages between the connections and
 * the match. Serve hands a join to Join, which starts the match when needed, and a raised event to
 * Relay; the match answers through RoomOutbox, which looks up the actor's session at each send.
 * Seat::session is the state they share: Join sets it, Leave clears it, and Where, SessionOf and
 * Inside read it. Tick has to be called again and again, as it advances the matches and is the one
 * place that erases rooms.
 */
#include "server/room_registry.h"

#include <charconv>

#include "engine/maps/tiled_map.h"
#include "engine/services/log.h"
#include "engine/services/paths.h"
#include "match/rules/map_choice.h"
#include "network/wire/dictionary.h"
#include "protocol/gam/gam_messages.h"
#include "server/database.h"
#include "server/match/match.h"
#include "server/match/match_rewards.h"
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

// Takes an int32 under key 10 first, then a text under key 255 that is a whole decimal number.
// "42" gives 42; "42a", " 42", an empty text or a number too large for an int32 gives nothing.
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

// A match's messages go to the sessions of its actors that are inside.
class RoomOutbox : public match::MatchOutbox {
 public:
  RoomOutbox(Server& server, RoomRegistry& rooms, std::int32_t game_id)
      : server_(server), rooms_(rooms), game_id_(game_id) {}
  void Push(std::int32_t actor, const GameProtocol::Protocol::PushBase& push) override {
    // An actor that is not inside has no session, and its message is dropped. The match can
    // therefore send to an actor without knowing whether it is connected.
    if (Session* session = rooms_.SessionOf(game_id_, actor)) server_.Push(*session, push);
  }
  void Event(std::int32_t actor, const wire::EventData& event) override {
    if (Session* session = rooms_.SessionOf(game_id_, actor)) server_.SendEvent(*session, event, false);
  }

 private:
  Server& server_;
  RoomRegistry& rooms_;
  std::int32_t game_id_;
};

}  // namespace

// These are defined here because the header only declares Match and MatchOutbox, and a unique_ptr
// can delete only a complete type.
RoomRegistry::GameRoom::GameRoom() = default;
RoomRegistry::GameRoom::GameRoom(GameRoom&&) noexcept = default;
RoomRegistry::GameRoom& RoomRegistry::GameRoom::operator=(GameRoom&&) noexcept = default;
RoomRegistry::GameRoom::~GameRoom() = default;
RoomRegistry::~RoomRegistry() = default;

std::size_t RoomRegistry::GameRoom::Inside() const {
  std::size_t inside = 0;
  for (const Seat& seat : seats) inside += seat.session ? 1 : 0;
  return inside;
}

RoomRegistry::RoomRegistry(Server& server, Database& database) : server_(server), database_(database) {}

RoomRegistry::GameRoom& RoomRegistry::Create(std::int32_t game_id,
                                             const std::vector<std::int64_t>& account_ids,
                                             std::int32_t map_id) {
  GameRoom room;
  room.game_id = game_id;
  room.map_id = map_id;
  room.max_players = static_cast<std::uint8_t>(account_ids.size());
  for (std::size_t i = 0; i < account_ids.size(); ++i) {
    Seat seat;
    seat.account_id = account_ids[i];
    GameProtocol::GAM::PlayerGameInfo& info = seat.info;
    info.ActorNbr = static_cast<std::int32_t>(i + 1);
    Database::Statement name(database_, "SELECT nickname FROM accounts WHERE id = ?1");
    // An account without a row still gets its seat, under the name Player.
    info.Nickname = name.Bind(1, account_ids[i]).Step() ? name.Text(0) : std::string("Player");
    info.TeamId = static_cast<std::uint8_t>(i % 2 + 1);
    room.seats.push_back(std::move(seat));
  }
  engine::Log::Info(kTag, "room {} made for {} players", game_id, account_ids.size());
  // The room is filled before it enters the map, so a query that throws leaves rooms_ as it was.
  // The returned reference holds until Tick erases the room, since std::map does not move its
  // entries.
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
      // A seat that a newer connection has taken over no longer matches, so the late closing of
      // the old connection does not put the player out.
      if (seat.session != &session) continue;
      // Cleared before Depart, so that nothing the match sends meanwhile goes to this session. The
      // seat itself stays, with its actor number, for a later join.
      seat.session = nullptr;
      if (room.match) room.match->Depart(seat.info.ActorNbr);
      engine::Log::Info(kTag, "actor {} left room {}", seat.info.ActorNbr, id);
    }
  }
}

Session* RoomRegistry::SessionOf(std::int32_t game_id, std::int32_t actor) {
  GameRoom* room = Find(game_id);
  if (!room) return nullptr;
  for (Seat& seat : room->seats)
    if (seat.info.ActorNbr == actor) return seat.session;
  return nullptr;
}

void RoomRegistry::Chat(const Session& session, const std::string& text) {
  auto [room, seat] = Where(session);
  if (room && room->match) room->match->Chat(seat->info.ActorNbr, text);
}

void RoomRegistry::Tick() {
  std::chrono::milliseconds now = server_.Clock().Now();
  for (auto& [id, room] : rooms_) {
    if (!room.match || !room.match->Started() || room.match->Ended()) {
      // Keeping the mark current while nothing runs means that waiting is not counted as play once
      // the match starts.
      room.last_tick = now;
      continue;
    }
    // From 1000 ms to 1050 ms the match advances by 0.05 seconds. When the clock has not moved
    // forward, last_tick stays and no time is lost.
    auto elapsed = now - room.last_tick;
    if (elapsed.count() <= 0) continue;
    room.last_tick = now;
    room.match->Advance(std::chrono::duration<double>(elapsed).count());
  }
  // A room whose match is over and whom every player has left is done with:
  // its rewards are written, and a late join hears that there is no such game.
  std::erase_if(rooms_, [](const auto& entry) {
    const GameRoom& room = entry.second;
    // A room without a match is kept, since its players may still join. Erasing waits until the
    // loop above is done, because it would invalidate the iterator in use there.
    if (!room.match || !room.match->Ended() || room.Inside() > 0) return false;
    engine::Log::Info(kTag, "room {} closed", room.game_id);
    return true;
  });
}

match::Match* RoomRegistry::StartMatch(GameRoom& room) {
  if (room.match) return room.match.get();
  std::filesystem::path folder = server_.Options().maps_folder;
  if (folder.empty()) folder = engine::Paths::AssetsFolder() / "maps";
  std::string file = (folder / (std::string(::match::MapOfMode(room.map_id).scene) + ".tmj")).string();
  match::MapGeometry map;
  try {
    map = match::MapGeometry::Load(file);
  } catch (const engine::MapError& error) {
    engine::Log::Error(kTag, "room {} cannot start: {}", room.game_id, error.what());
    // Nothing is stored in the room yet, so the next join tries to load the map again.
    return nullptr;
  }
  std::vector<match::Entrant> entrants;
  for (const Seat& seat : room.seats) {
    match::Entrant entrant;
    entrant.account = seat.account_id;
    entrant.nickname = seat.info.Nickname.value_or("");
    entrant.hero = seat.info.CharacterType;
    entrant.skin = seat.info.Skin;
    entrant.team = seat.info.TeamId;
    // A seat with an account id of zero or less gets no pet here and no reward in Finish.
    if (seat.account_id > 0) {
      Database::Statement pet(database_, "SELECT pet FROM accounts WHERE id = ?1");
      if (pet.Bind(1, seat.account_id).Step()) entrant.pet = static_cast<std::int16_t>(pet.Integer(0));
    }
    entrants.push_back(std::move(entrant));
  }
  // Made before the match, whose constructor takes it. It finds sessions by room id, so it needs
  // no change as players come and go.
  room.outbox = std::make_unique<RoomOutbox>(server_, *this, room.game_id);
  match::MatchRules rules;
  // The server's option, when set, wins over the room's own length.
  rules.seconds = server_.Options().match_seconds.value_or(room.match_seconds);
  rules.ranked = room.ranked;
  rules.pickup_order = server_.Options().pickup_order;
  if (server_.Options().pickup_respawn_seconds)
    rules.pickup_respawn = *server_.Options().pickup_respawn_seconds;
  // With a server seed of 100, room 7 gets 107: rooms differ from each other, yet the same seed
  // and id give the same number again.
  room.match = std::make_unique<match::Match>(
      std::move(map), entrants, rules, server_.Options().seed + static_cast<std::uint64_t>(room.game_id),
      *room.outbox);
  // Without this the mark could still be zero, and the first Advance would get the clock's whole
  // reading as elapsed time.
  room.last_tick = server_.Clock().Now();
  std::int32_t game_id = room.game_id;
  // The callback keeps the id and looks the room up when the match ends, so it does nothing if the
  // room is not there.
  room.match->OnEnd([this, game_id](const match::MatchOutcome&) {
    if (GameRoom* ended = Find(game_id)) Finish(*ended);
  });
  return room.match.get();
}

void RoomRegistry::Finish(GameRoom& room) {
  const match::MatchOutcome& outcome = *room.match->Outcome();
  for (const match::Standing& standing : outcome.standings) {
    if (standing.entrant.account <= 0) continue;
    GameProtocol::GAM::GAM8_Push push;
    {
      // The reward is committed before it is pushed, so a player is not told of one that was not
      // stored. A player who has left is still rewarded, only without the push.
      Database::Transaction transaction(database_);
      push = match::GrantReward(database_, standing, outcome);
      transaction.Commit();
    }
    // The link stays open after the end: a closed one shows the retry popup.
    if (Session* session = SessionOf(room.game_id, standing.actor)) server_.Push(*session, push);
  }
  room.open = false;
  engine::Log::Info(kTag, "room {} finished; rewards written", room.game_id);
}

std::pair<RoomRegistry::GameRoom*, RoomRegistry::Seat*> RoomRegistry::Where(const Session& session) {
  // Both pointers are set or both are null, so callers need to test only the room.
  if (!session.account_id) return {nullptr, nullptr};
  for (auto& [id, room] : rooms_) {
    for (Seat& seat : room.seats) {
      // The account is compared too, so a session that has since signed in to another account does
      // not count as inside.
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
  if (room->match && room->match->Ended())
    return Refuse(session, request, sealed, kNoSuchGame, "The game is over.");
  if (!room->open) return Refuse(session, request, sealed, kGameClosed, "The game is closed.");
  // A seat that still holds a session is already counted by Inside. Without the first test, a
  // player who reconnects to a full room before the old link is gone would be refused.
  if (!seat->session && room->Inside() >= room->max_players)
    return Refuse(session, request, sealed, kGameFull, "The game is full.");

  // Started before any seat changes, so a player keeps the place they had when the map cannot be
  // loaded.
  match::Match* match = StartMatch(*room);
  if (!match) return Refuse(session, request, sealed, kNoSuchGame, "The game cannot start.");
  // A player in another room leaves it; a player back after a reconnect takes its seat again.
  if (seat->session != &session) Leave(session);
  // Leave clears seats but erases no room, so room, seat and match are still valid here. An older
  // session in this seat is simply replaced, without a Depart.
  seat->session = &session;

  // Built after the seat is taken, so the count and the actor list include the newcomer: the
  // second player to come in is told 2.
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
  // Comes after the response, so the client has its answer before anything the match sends on
  // arrival.
  match->Arrive(seat->info.ActorNbr);
  engine::Log::Info(kTag, "actor {} joined room {}", seat->info.ActorNbr, room->game_id);
}

void RoomRegistry::Relay(Session& session, const wire::OperationRequest& request) {
  auto [room, seat] = Where(session);
  // Relay sends no response, so the client is not told when its event is dropped.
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
  if (!room->match) return;
  Ravok::Controller::CharactersRequest decoded;
  try {
    // A body that does not decode costs only this one snapshot; the player stays in the seat.
    decoded = Ravok::Controller::CharactersRequest::Desserialize(snapshot->body);
  } catch (const std::exception& error) {
    engine::Log::Warning(kTag, "a snapshot of actor {} was dropped: {}", seat->info.ActorNbr, error.what());
    return;
  }
  room->match->Snapshot(seat->info.ActorNbr, decoded);
}

}  // namespace server
