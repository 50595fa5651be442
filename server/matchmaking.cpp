/*
 * Keeps the waiting rooms in one map and takes each from gathering through preparing to the
 * hand-over. The players' requests only seat, vacate or mark members; Tick, which has to be called
 * regularly, fills rooms, starts their preparation and hands them over. A player's room is found
 * by searching the seats, so every way in first refuses an account that already has one. Once its
 * match starts, a room leaves the map and its players are remembered in handed_over_ until their
 * master connection closes, so that this closing is not taken for a player who quits.
 */
#include "server/matchmaking.h"

#include <algorithm>
#include <array>

#include "engine/services/log.h"
#include "engine/services/utf8.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "server/database.h"
#include "server/game_modes.h"
#include "server/hero_catalogue.h"
#include "server/room_registry.h"
#include "server/server.h"
#include "server/teams.h"

namespace server {
namespace {

using GameProtocol::MAH::MAH0_StartMatch_Push;
using GameProtocol::MAH::MAH1_Ready_Push;
using GameProtocol::MAH::MAH4_CancelTeam_Push;
using GameProtocol::MSG::MSG0_Push;
using GameProtocol::SBI::SBI2_Push;
using GameProtocol::SBI::SBI3_Push;
using GameProtocol::SBI::SBI4GameStatePush;
using GameProtocol::SBI::SBI8_Push;

constexpr std::string_view kTag = "Matchmaking";
constexpr std::size_t kLongestLine = 120;
constexpr std::size_t kChatHistory = 20;
constexpr std::uint8_t kRoomChat = 2;
// Game states of push 76: the team-mate's way into the queue, and a full room.
constexpr std::uint8_t kStateQueued = 0, kStateMatched = 1, kStateRanked = 2;
// The client readies by itself a second before the preparation ends; a
// player who never does is taken along with the hero it has.
constexpr std::chrono::milliseconds kReadyGrace{1500};
constexpr std::array<const char*, 8> kComputerNames{"Bramble", "Pebble", "Sorrel",  "Tansy",
                                                    "Juniper", "Wren",   "Thistle", "Clover"};

}  // namespace

// Computer players count too, so a room is full exactly when this equals the number of seats.
std::size_t Matchmaking::Room::Taken() const {
  return static_cast<std::size_t>(
      std::ranges::count_if(seats, [](const auto& seat) { return seat.has_value(); }));
}

Matchmaking::Matchmaking(Server& server, Database& database, Teams& teams, Settings settings)
    : server_(server), database_(database), teams_(teams), settings_(std::move(settings)) {}

// An account without a row gets the name "Player", so callers need no failure path.
std::string Matchmaking::NicknameOf(Database& database, std::int64_t account) {
  Database::Statement name(database, "SELECT nickname FROM accounts WHERE id = ?1");
  return name.Bind(1, account).Step() ? name.Text(0) : std::string("Player");
}

// The saved hero and skin are taken only as a pair the catalogue knows; otherwise both stay 0. The
// new member starts neither ready nor heard.
Matchmaking::Member Matchmaking::Human(Database& database, std::int64_t account) {
  Member member{account, NicknameOf(database, account)};
  Database::Statement current(database, "SELECT character, cosmetic FROM accounts WHERE id = ?1");
  if (current.Bind(1, account).Step() &&
      HeroCatalogue::HasSkin(static_cast<std::int32_t>(current.Integer(0)),
                             static_cast<std::int32_t>(current.Integer(1)))) {
    member.hero = static_cast<std::int16_t>(current.Integer(0));
    member.skin = static_cast<std::int16_t>(current.Integer(1));
  }
  return member;
}

// The seat must be taken, since it is dereferenced without a check. Index and side are worked out
// from the seat's number, so moving a member to another seat may also change its side.
GameProtocol::SBI::Player Matchmaking::PlayerOf(const Room& room, std::size_t seat) {
  const Member& member = *room.seats[seat];
  GameProtocol::SBI::Player player;
  player.Nickname = member.nickname;
  player.Avatar = std::string("0");
  player.Index = static_cast<std::int32_t>(seat);
  player.UserId = member.account;
  player.CharacterId = member.hero;
  player.CosmeticId = member.skin;
  player.Level = 1;
  player.State = member.ready ? 1 : 0;
  player.TeamId = GameModes::SideOf(room.map_id, seat);
  return player;
}

// The pointer leads into rooms_. A std::map keeps its elements in place, so it stays valid while
// other rooms come and go, until this room itself is erased.
Matchmaking::Room* Matchmaking::Find(std::int64_t account) {
  for (auto& [id, room] : rooms_) {
    for (const auto& seat : room.seats) {
      if (seat && seat->account == account) return &room;
    }
  }
  return nullptr;
}

// Find changes nothing itself; the cast only lets const callers share its search.
const Matchmaking::Room* Matchmaking::RoomOf(std::int64_t account) const {
  return const_cast<Matchmaking*>(this)->Find(account);
}

// Ids count up and are not reused while the server runs, which matters because the id goes on to
// name the match. The room starts with all seats empty, and the caller has to seat someone and set
// the master.
Matchmaking::Room& Matchmaking::Open(std::uint8_t join_mode, std::uint8_t players, std::int16_t map_id) {
  Room room;
  room.id = next_room_++;
  room.join_mode = join_mode;
  room.map_id = map_id;
  room.seats.resize(players);
  room.opened = Now();
  return rooms_[room.id] = std::move(room);
}

// Gives the numbers of `count` free seats, lowest first, or none if there are too few. If seats 1,
// 2 and 3 are free and 1 and 3 share a side, a pair gets 1 and 3 with `one_side`, but 1 and 2
// without it.
std::optional<std::vector<std::size_t>> Matchmaking::FreeSeats(const Room& room, std::size_t count,
                                                               bool one_side) const {
  std::map<std::int32_t, std::vector<std::size_t>> by_side;
  std::vector<std::size_t> any;
  for (std::size_t seat = 0; seat < room.seats.size(); ++seat) {
    if (room.seats[seat]) continue;
    by_side[GameModes::SideOf(room.map_id, seat)].push_back(seat);
    any.push_back(seat);
  }
  if (!one_side) {
    if (any.size() < count) return std::nullopt;
    any.resize(count);
    return any;
  }
  // The map is ordered by side, so the lowest side with enough free seats is chosen, even if
  // another has more.
  for (auto& [side, seats] : by_side) {
    if (seats.size() < count) continue;
    seats.resize(count);
    return seats;
  }
  return std::nullopt;
}

// Replaces whatever the seat held. The member is stored before the push is built, because PlayerOf
// and Taken read the room. The push skips the newcomer and those who have not yet called Describe,
// which shows them the whole room anyway.
void Matchmaking::Seat(Room& room, std::size_t seat, Member member) {
  room.seats[seat] = std::move(member);
  SBI2_Push joined;
  joined.Player = PlayerOf(room, seat);
  joined.TotalPlayer = static_cast<std::int32_t>(room.Taken());
  joined.MaxPlayer = static_cast<std::int32_t>(room.seats.size());
  PushToHumans(room, joined, true, room.seats[seat]->account);
}

// Every refusal comes before the first seat is taken, so a refused call leaves the rooms as they
// were. `entered` is written only on success.
Matchmaking::Refusal Matchmaking::Queue(std::int64_t account, std::uint8_t join_mode, std::uint8_t players,
                                        std::int32_t team_id, Entered& entered) {
  if (Find(account)) return "You are already in a room.";
  std::optional<GameModes::Mode> mode = GameModes::Find(join_mode, players);
  if (!mode) return "There is no such game mode.";
  // The team the player is in goes along; a team id of another team, or of
  // none, counts as none.
  std::vector<std::int64_t> party{account};
  if (const Teams::Team* team = teams_.Of(account)) {
    if (team->master != account) return "Only the team's leader starts the matching.";
    if (join_mode != GameModes::kRankedJoinMode || players != GameModes::kRankedPlayers)
      return "A team can only play ranked.";
    for (std::int64_t mate : team->members) {
      if (mate != account && Find(mate)) return "Your team-mate is already in a room.";
      if (mate != account) party.push_back(mate);
    }
  }
  (void)team_id;

  Room* room = nullptr;
  std::optional<std::vector<std::size_t>> seats;
  // Rooms are visited by rising id, so the oldest one that fits fills up first. Rooms made by
  // players are passed over, as are those already preparing.
  for (auto& [id, candidate] : rooms_) {
    if (candidate.created || candidate.state != Room::State::Gathering || candidate.join_mode != join_mode ||
        candidate.seats.size() != players)
      continue;
    // A party of two or more must sit on one side; a single player takes the first free seat of
    // either.
    seats = FreeSeats(candidate, party.size(), party.size() > 1);
    if (seats) {
      room = &candidate;
      break;
    }
  }
  if (!room) {
    room = &Open(join_mode, players, mode->map_id);
    // The result is used unchecked below, so a new room of the mode must have a side large enough
    // for the whole party.
    seats = FreeSeats(*room, party.size(), party.size() > 1);
  }
  for (std::size_t i = 0; i < party.size(); ++i) {
    Seat(*room, (*seats)[i], Human(database_, party[i]));
  }
  // Set only for a room that has no master yet; whoever joins later leaves it alone. 0 stands for
  // none.
  if (!room->master) room->master = account;
  // The team-mate sent nothing: this opens its matching popup.
  for (std::int64_t mate : party) {
    if (mate == account) continue;
    SBI4GameStatePush queued;
    queued.GameState = kStateQueued;
    PushTo(mate, queued);
  }
  engine::Log::Info(kTag, "{} player(s) queued in room {} (mode {}, map {}), {} of {} seats taken",
                    party.size(), room->id, join_mode, room->map_id, room->Taken(), room->seats.size());
  entered = Entered{room->id, join_mode};
  return std::nullopt;
}

Matchmaking::Refusal Matchmaking::Create(std::int64_t account, const std::string& name, std::int32_t blind,
                                         std::uint8_t players, std::uint8_t join_mode,
                                         const std::string& password, Entered& entered) {
  if (Find(account)) return "You are already in a room.";
  if (teams_.Of(account)) return "A team can only play ranked.";
  std::string trimmed = engine::Utf8::Trim(name);
  if (trimmed.empty()) return "Name the room first.";
  if (players < 2 || players > 4) return "A room has 2 to 4 players.";
  if (blind < 0) return "A stake is not below zero.";
  // The stake is only compared with the account's ruby; nothing is deducted here. An account
  // without a row is refused with the same words.
  Database::Statement ruby(database_, "SELECT ruby FROM accounts WHERE id = ?1");
  if (!ruby.Bind(1, account).Step() || ruby.Integer(0) < blind)
    return "You do not have enough ruby for that stake.";
  // Only the map is taken from the mode; the room keeps the join mode it was asked for.
  GameModes::Mode mode = GameModes::ForCreatedRoom(join_mode, players);
  Room& room = Open(join_mode, players, mode.map_id);
  room.created = true;
  // A long name is cut, not refused.
  room.name = engine::Utf8::Left(trimmed, 32);
  room.blind = blind;
  room.password = password;
  room.master = account;
  Seat(room, 0, Human(database_, account));
  entered = Entered{room.id, join_mode};
  return std::nullopt;
}

Matchmaking::Refusal Matchmaking::Join(std::int64_t account, std::int32_t room_id,
                                       const std::string& password, Entered& entered) {
  if (Find(account)) return "You are already in a room.";
  if (teams_.Of(account)) return "A team can only play ranked.";
  auto found = rooms_.find(room_id);
  // A queue's room gets the same answer as an unknown id, so it cannot be entered by its number.
  if (found == rooms_.end() || !found->second.created) return "That room is gone.";
  Room& room = found->second;
  if (room.password != password) return "That is not the room's password.";
  std::optional<std::vector<std::size_t>> seat = FreeSeats(room, 1, false);
  if (room.state != Room::State::Gathering || !seat) return "That room is full.";
  Seat(room, seat->front(), Human(database_, account));
  entered = Entered{room.id, room.join_mode};
  return std::nullopt;
}

// Only leaves a mark; the next Tick fills the empty seats and begins the preparation. Asking again
// while the room prepares is accepted and changes nothing.
Matchmaking::Refusal Matchmaking::Start(std::int64_t account) {
  Room* room = Find(account);
  if (!room || !room->created || room->master != account) return "Only the room's master starts the game.";
  if (room->state == Room::State::Gathering) room->start_asked = true;
  return std::nullopt;
}

// Setting `heard` is what turns on the join and leave pushes for this player. The returned pointer
// is good only until the room is erased, so it should be read at once and not kept.
const Matchmaking::Room* Matchmaking::Describe(std::int64_t account) {
  Room* room = Find(account);
  if (!room) return nullptr;
  for (auto& seat : room->seats) {
    if (seat && seat->account == account) seat->heard = true;
  }
  return room;
}

// Does nothing when the account has no seat here. The seat is emptied first, so that the leaver
// cannot be picked as the new master, is not counted in the total and gets no push.
void Matchmaking::Vacate(Room& room, std::int64_t account) {
  for (std::size_t seat = 0; seat < room.seats.size(); ++seat) {
    if (!room.seats[seat] || room.seats[seat]->account != account) continue;
    room.seats[seat].reset();
    if (room.master == account) {
      room.master = 0;
      // The mastership passes to the human in the lowest seat, or stays 0 when only computer
      // players are left.
      for (const auto& other : room.seats) {
        if (other && !other->Computer()) {
          room.master = other->account;
          break;
        }
      }
    }
    SBI8_Push left;
    left.UserId = account;
    left.TotalPlayer = static_cast<std::int32_t>(room.Taken());
    left.MasterPlayer = room.master ? NicknameOf(database_, room.master) : std::string();
    // Goes out before a substitute is seated: in a room of four preparing players, clients first
    // hear of a departure with 3 taken, then of a newcomer with 4.
    PushToHumans(room, left, true);
    // A room that is preparing plays on: a computer player takes the seat.
    if (room.state == Room::State::Preparing) Seat(room, seat, Computer(room, seat));
  }
}

void Matchmaking::Leave(std::int64_t account) {
  Room* room = Find(account);
  if (!room) return;
  std::vector<std::int64_t> leaving{account};
  // The member list is copied, because the team is dissolved below while the list is still needed
  // for the log. A mate who is not in this room is simply skipped by Vacate.
  if (const Teams::Team* team = teams_.Of(account)) leaving = team->members;
  for (std::int64_t each : leaving) Vacate(*room, each);
  // A team that leaves the queue is a team no more (its cancel button is off while matching).
  if (leaving.size() > 1) DissolveTeam(account);
  const std::int32_t id = room->id;
  engine::Log::Info(kTag, "{} player(s) left room {}", leaving.size(), id);
  // Computer players do not keep a room alive. Without this, a preparing room that everyone had
  // left would still be handed over. The erase comes last, as `room` is dangling after it.
  bool anyone = std::ranges::any_of(room->seats, [](const auto& seat) { return seat && !seat->Computer(); });
  if (!anyone) rooms_.erase(id);
}

void Matchmaking::Disconnected(std::int64_t account) {
  teams_.CloseAllOf(account);
  // The switch to the game server closes the master link. The team has
  // played its match and ends with it: the lobby the players come back to
  // shows no team, and a team nobody can see could neither queue for a
  // normal match nor be cancelled. Its members are off the master already,
  // so nobody is told.
  if (handed_over_.erase(account) > 0) {
    teams_.Dissolve(account);
    return;
  }
  Leave(account);
  // Leave returns early for a player without a room and then leaves the team standing, so it is
  // dissolved here. If Leave has already done so, this finds no team and sends nothing.
  DissolveTeam(account);
}

// Works on the team that Dissolve hands back, so the members can still be told once it no longer
// exists. Without a team nobody is told anything.
void Matchmaking::DissolveTeam(std::int64_t account) {
  std::optional<Teams::Team> team = teams_.Dissolve(account);
  if (!team) return;
  MAH4_CancelTeam_Push cancelled;
  cancelled.UserId = account;
  cancelled.Nickname = NicknameOf(database_, account);
  for (std::int64_t member : team->members) PushTo(member, cancelled);
}

// The catalogue is asked first, so a seat never takes an unknown hero or skin from here. The
// choice itself is not pushed; the others learn of it from the player's next Ready push, which
// carries hero and skin.
Matchmaking::Refusal Matchmaking::Choose(std::int64_t account, std::int16_t hero, std::int32_t skin) {
  if (!HeroCatalogue::Find(hero)) return "There is no such hero.";
  if (!HeroCatalogue::HasSkin(hero, skin)) return "There is no such skin.";
  Room* room = Find(account);
  if (!room) return std::nullopt;  // outside a room the choice is the heroes screen's
  for (auto& seat : room->seats) {
    if (!seat || seat->account != account) continue;
    seat->hero = hero;
    seat->skin = static_cast<std::int16_t>(skin);
  }
  return std::nullopt;
}

// Takes a ready back as well as giving it. It only sets the flag and tells every human in the
// room, the sender included; the start itself is left to Tick.
Matchmaking::Refusal Matchmaking::Ready(std::int64_t account, bool ready) {
  Room* room = Find(account);
  // The client readies by itself near the end even after its player did; a
  // second ready that comes after the hand-over is still a yes.
  if (!room && handed_over_.contains(account)) return std::nullopt;
  if (!room) return "You are not in a room.";
  if (room->state != Room::State::Preparing) return "The room is not full yet.";
  for (auto& seat : room->seats) {
    if (!seat || seat->account != account) continue;
    seat->ready = ready;
    MAH1_Ready_Push push;
    push.UserId = account;
    push.Nickname = seat->nickname;
    push.Ready = ready;
    push.CharacterId = seat->hero;
    push.SkinId = seat->skin;
    PushToHumans(*room, push, false);
  }
  return std::nullopt;
}

Matchmaking::Refusal Matchmaking::Say(std::int64_t account, const std::string& message) {
  Room* room = Find(account);
  if (!room) return "You are not in a room.";
  // Trimming serves only to refuse blank lines; the message goes out as it was typed.
  if (engine::Utf8::Trim(message).empty()) return "Type a message first.";
  // Validity is checked first, so that Length only counts well-formed text.
  if (!engine::Utf8::IsValid(message) || engine::Utf8::Length(message) > kLongestLine)
    return "A message has at most 120 characters.";
  ChatLine line{account, NicknameOf(database_, account), message};
  room->chat.push_back(line);
  // The 21st line pushes out the first, so at most 20 are kept for ChatOf.
  if (room->chat.size() > kChatHistory) room->chat.pop_front();
  MSG0_Push push;
  push.Message = line.message;
  push.Type = kRoomChat;
  push.Nickname = line.nickname;
  push.UserId = account;
  push.Avatar = std::string("0");
  PushToHumans(*room, push, false);
  return std::nullopt;
}

// Returns copies, so the lines outlive the room; a player without a room gets an empty list.
std::vector<Matchmaking::ChatLine> Matchmaking::ChatOf(std::int64_t account) const {
  const Room* room = RoomOf(account);
  if (!room) return {};
  return {room->chat.begin(), room->chat.end()};
}

// Each computer player goes through Seat, so clients see it join just as a human would.
void Matchmaking::FillWithComputers(Room& room) {
  for (std::size_t seat = 0; seat < room.seats.size(); ++seat) {
    if (!room.seats[seat]) Seat(room, seat, Computer(room, seat));
  }
}

// Seat 2 of room 7 gets -70 - 2 - 1 = -73. Each room has ten ids to itself, -71 to -80 here, so
// they stay distinct as long as a room has no more than ten seats.
Matchmaking::Member Matchmaking::Computer(const Room& room, std::size_t seat) {
  // An id of its own below 0, which no account has.
  Member computer{-static_cast<std::int64_t>(room.id) * 10 - static_cast<std::int64_t>(seat) - 1,
                  kComputerNames[next_computer_++ % kComputerNames.size()]};
  // Not the name of someone already seated, a player's included.
  auto taken = [&room](const std::string& name) {
    return std::ranges::any_of(room.seats,
                               [&name](const auto& other) { return other && other->nickname == name; });
  };
  // Stops once all eight names have been tried. If every one is taken, the last stays as a
  // duplicate, which is better than looping for ever.
  for (std::size_t tries = 1; tries < kComputerNames.size() && taken(computer.nickname); ++tries)
    computer.nickname = kComputerNames[next_computer_++ % kComputerNames.size()];
  // Only skins that the heroes have, so that every seat shows its picture.
  std::span<const HeroCatalogue::Hero> heroes = HeroCatalogue::All();
  // The remainders here and below need at least one hero in the catalogue and at least one skin
  // for each hero, or they would divide by zero.
  const HeroCatalogue::Hero& hero = heroes[server_.Random()() % heroes.size()];
  computer.hero = hero.id;
  computer.skin = static_cast<std::int16_t>(server_.Random()() % static_cast<std::uint64_t>(hero.skins));
  // Ready from the start, so the room waits for its humans only.
  computer.ready = true;
  return computer;
}

// The room must be full: in this state Tick and HandOver dereference every seat without a check.
// Vacate keeps that true by putting a computer player in the place of a leaver. The push also
// reaches players who have not called Describe.
void Matchmaking::Prepare(Room& room) {
  room.state = Room::State::Preparing;
  room.prepare_ends = Now() + std::chrono::seconds(settings_.prepare_seconds);
  SBI4GameStatePush full;
  full.GameState = room.join_mode == GameModes::kRankedJoinMode ? kStateRanked : kStateMatched;
  full.TimePrepare = settings_.prepare_seconds;
  PushToHumans(room, full, false);
  engine::Log::Info(kTag, "room {} is full; {} s to prepare", room.id, settings_.prepare_seconds);
}

// Copies all the match needs out of the room, which the caller erases afterwards. The game room is
// created before the pushes, so that it exists when the first client follows the address.
void Matchmaking::HandOver(Room& room) {
  std::vector<std::int64_t> accounts;
  for (const auto& seat : room.seats) accounts.push_back(seat->account);
  RoomRegistry::GameRoom& game = server_.Rooms().Create(room.id, accounts, room.map_id);
  game.ranked = room.join_mode == GameModes::kRankedJoinMode;
  // Relies on the game room keeping its seats in the order of `accounts`, computer players
  // included. Side, hero and skin are narrowed to one byte, so their values have to lie within 0
  // to 255.
  for (std::size_t i = 0; i < room.seats.size(); ++i) {
    GameProtocol::GAM::PlayerGameInfo& info = game.seats[i].info;
    info.Nickname = room.seats[i]->nickname;
    info.TeamId = static_cast<std::uint8_t>(GameModes::SideOf(room.map_id, i));
    info.CharacterType = static_cast<std::uint8_t>(room.seats[i]->hero);
    info.Skin = static_cast<std::uint8_t>(room.seats[i]->skin);
  }
  SBI3_Push ready;
  ready.GameId = room.id;
  ready.Address = settings_.game_address;
  MAH0_StartMatch_Push start;
  start.GameId = std::to_string(room.id);
  start.MaxPlayer = static_cast<std::int32_t>(room.seats.size());
  start.Address = settings_.game_address;
  PushToHumans(room, ready, false);
  PushToHumans(room, start, false);
  // From here on, Ready still accepts these players and Disconnected no longer treats them as
  // leavers.
  for (const auto& seat : room.seats) {
    if (!seat->Computer()) handed_over_.insert(seat->account);
  }
  engine::Log::Info(kTag, "room {} starts on the game server at {}", room.id, settings_.game_address);
}

// A room goes at most one state further per call: one that begins to prepare now is first checked
// for readiness on the next call, even if everyone in it is a computer player.
void Matchmaking::Tick() {
  std::chrono::milliseconds now = Now();
  std::vector<std::int32_t> started;
  for (auto& [id, room] : rooms_) {
    if (room.state == Room::State::Gathering) {
      // Only queued rooms run out of patience. With the default wait of 5000 ms, a room opened at
      // 10000 is filled by the first Tick at or after 15000.
      bool waited = !room.created && now - room.opened >= settings_.fill_wait;
      if (waited || room.start_asked) FillWithComputers(room);
      // Checked on every call, so a room that humans fill up starts preparing without the wait,
      // and a player-made one without its master asking.
      if (room.Taken() == room.seats.size()) Prepare(room);
      continue;
    }
    bool all_ready = std::ranges::all_of(room.seats, [](const auto& seat) { return seat->ready; });
    // With the default 15 seconds, a room full at 100 s is handed over by the first Tick from
    // 116.5 s on, or earlier once all are ready.
    if (all_ready || now >= room.prepare_ends + kReadyGrace) {
      HandOver(room);
      started.push_back(id);
    }
  }
  // Erased only after the loop, since removing a room while it is being visited would invalidate
  // the loop's iterator.
  for (std::int32_t id : started) rooms_.erase(id);
}

// Ids below 0 are computer players, who have no connection. An account may have several sessions;
// each one on the master server gets the push, and with none it is dropped.
void Matchmaking::PushTo(std::int64_t account, const GameProtocol::Protocol::PushBase& push) {
  if (account < 0) return;
  for (Session* session : server_.SessionsOf(account)) {
    if (session->role == Role::Master) server_.Push(*session, push);
  }
}

// `except` leaves out one account; its default of 0 serves as "nobody". With `heard_only`, players
// who have not yet called Describe are left out too.
void Matchmaking::PushToHumans(const Room& room, const GameProtocol::Protocol::PushBase& push,
                               bool heard_only, std::int64_t except) {
  for (const auto& seat : room.seats) {
    if (!seat || seat->Computer() || seat->account == except || (heard_only && !seat->heard)) continue;
    PushTo(seat->account, push);
  }
}

}  // namespace server
