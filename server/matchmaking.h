#pragma once
// The master server's waiting rooms: the queue of each mode, rooms made by a
// player, their seats, the pre-match preparation with hero choice, ready and
// room chat, and the hand-over of a full room to the game server's rooms.
// Seats still empty some time after a queued room opened go to computer
// players. Players are accounts; pushes go to their master-server sessions.
// Operations answer with the refusal's text for the player, or nothing.
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "network/wire/message_base.h"
#include "protocol/sbi/sbi_records.h"

namespace server {

class Database;
class Server;
class Teams;

class Matchmaking {
 public:
  using Refusal = std::optional<std::string>;

  struct Settings {
    std::string game_address;  // "host:port" of the game server
    std::chrono::milliseconds fill_wait{5000};
    std::int32_t prepare_seconds = 15;
    std::function<std::chrono::milliseconds()> now;  // the server's clock
  };

  struct Member {
    std::int64_t account = 0;  // below 0 for a computer player
    std::string nickname;
    std::int16_t hero = 0;
    std::int16_t skin = 0;
    bool ready = false;
    bool heard = false;  // has asked for the room (SBI5), so takes its pushes
    bool Computer() const { return account < 0; }
  };

  struct ChatLine {
    std::int64_t account = 0;
    std::string nickname;
    std::string message;
  };

  struct Room {
    enum class State { Gathering, Preparing };
    std::int32_t id = 0;  // also the game id of its match
    std::uint8_t join_mode = 0;
    std::int16_t map_id = 0;
    std::string name;
    std::int32_t blind = 0;
    std::string password;
    bool created = false;  // made by a player, not by the queue
    bool start_asked = false;
    std::int64_t master = 0;
    std::vector<std::optional<Member>> seats;
    State state = State::Gathering;
    std::chrono::milliseconds opened{0};
    std::chrono::milliseconds prepare_ends{0};
    std::deque<ChatLine> chat;

    std::size_t Taken() const;
  };

  struct Entered {
    std::int32_t game_id = 0;
    std::uint8_t join_mode = 0;
  };

  Matchmaking(Server& server, Database& database, Teams& teams, Settings settings);

  // SBI4: the player, or its whole team, takes seats in a room of the mode.
  Refusal Queue(std::int64_t account, std::uint8_t join_mode, std::uint8_t players, std::int32_t team_id,
                Entered& entered);
  // SBI3 and SBI2: a room of the player's own, and joining one.
  Refusal Create(std::int64_t account, const std::string& name, std::int32_t blind, std::uint8_t players,
                 std::uint8_t join_mode, const std::string& password, Entered& entered);
  Refusal Join(std::int64_t account, std::int32_t room_id, const std::string& password, Entered& entered);
  // SBI6: the master of a made room fills it and starts.
  Refusal Start(std::int64_t account);
  // SBI5: the room as it stands; from now on the player hears its pushes.
  const Room* Describe(std::int64_t account);
  // SBI8, and a closed connection: the player (and its team) leaves.
  void Leave(std::int64_t account);
  void Disconnected(std::int64_t account);
  // SHP2 and MAH1 in the pre-match room.
  Refusal Choose(std::int64_t account, std::int16_t hero, std::int32_t skin);
  Refusal Ready(std::int64_t account, bool ready);
  // Room chat (type 2).
  Refusal Say(std::int64_t account, const std::string& message);
  std::vector<ChatLine> ChatOf(std::int64_t account) const;

  const Room* RoomOf(std::int64_t account) const;
  std::chrono::milliseconds Now() const { return settings_.now(); }
  // Computer players, preparation and hand-over when they are due.
  void Tick();

  static std::string NicknameOf(Database& database, std::int64_t account);
  // A player as a seat or a team shows it: its nickname and the hero and
  // skin it plays until it picks another.
  static Member Human(Database& database, std::int64_t account);
  static GameProtocol::SBI::Player PlayerOf(const Room& room, std::size_t seat);

 private:
  Room* Find(std::int64_t account);
  Room& Open(std::uint8_t join_mode, std::uint8_t players, std::int16_t map_id);
  std::optional<std::vector<std::size_t>> FreeSeats(const Room& room, std::size_t count, bool one_side) const;
  void Seat(Room& room, std::size_t seat, Member member);
  void Vacate(Room& room, std::int64_t account);
  Member Computer(const Room& room, std::size_t seat);
  void FillWithComputers(Room& room);
  void Prepare(Room& room);
  void HandOver(Room& room);
  void PushToHumans(const Room& room, const GameProtocol::Protocol::PushBase& push, bool heard_only,
                    std::int64_t except = 0);
  void PushTo(std::int64_t account, const GameProtocol::Protocol::PushBase& push);
  void DissolveTeam(std::int64_t account);

  Server& server_;
  Database& database_;
  Teams& teams_;
  Settings settings_;
  std::map<std::int32_t, Room> rooms_;
  std::set<std::int64_t> handed_over_;  // in a match; their master link closes for the switch
  std::int32_t next_room_ = 1;
  std::size_t next_computer_ = 0;
};

}  // namespace server
