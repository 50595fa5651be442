#pragma once
// The game server's rooms: which accounts play a match, who is inside, and
// the room traffic. Rooms come into being where matchmaking puts them
// (Create); a join (operation 226) admits only a signed-in member of the
// room and answers with the room's and its players' properties; the first
// join starts the room's match (server::match::Match), which sends the
// player list (push 92) and everything after. A raised snapshot (operation
// 253) goes to the match from the actor of its connection; leaving (GAM11,
// or the connection closing) takes the actor out, and a join after a lost
// link takes the same seat again. Tick moves the matches on with the
// server's clock; at a match's end the rewards are written and told, and the
// room goes once every player has left it.
#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "network/wire/packet_codec.h"
#include "protocol/gam/gam_records.h"
#include "server/session.h"

namespace server::match {
class Match;
class MatchOutbox;
}  // namespace server::match

namespace server {

class Database;
class Server;

class RoomRegistry {
 public:
  // The library's return codes of a refused join.
  static constexpr std::int16_t kNoSuchGame = 32758;
  static constexpr std::int16_t kGameFull = 32765;
  static constexpr std::int16_t kGameClosed = 32764;
  static constexpr std::int16_t kNotSignedIn = 32767;  // InvalidAuthentication
  static constexpr std::int16_t kNotAMember = 32747;   // JoinFailedFoundExcludedUserId
  static constexpr std::int64_t kMatchSeconds = 180;

  struct Seat {
    std::int64_t account_id = 0;
    // Who sits here as matchmaking says: actor number, name, hero, skin and
    // team; the match makes the rest of the player's record from the hero.
    GameProtocol::GAM::PlayerGameInfo info;
    Session* session = nullptr;  // set while the player is inside
  };
  struct GameRoom {
    std::int32_t game_id = 0;
    std::vector<Seat> seats;
    std::uint8_t max_players = 0;
    bool open = true;
    std::int64_t match_seconds = kMatchSeconds;
    std::int32_t map_id = 1;  // the mode's "MapID", which names the map
    bool ranked = false;      // ranked play: the result moves rank points
    std::unique_ptr<match::MatchOutbox> outbox;
    std::unique_ptr<match::Match> match;     // from the first join
    std::chrono::milliseconds last_tick{0};  // on the server's clock
    std::size_t Inside() const;

    GameRoom();
    GameRoom(GameRoom&&) noexcept;
    GameRoom& operator=(GameRoom&&) noexcept;
    ~GameRoom();
  };

  RoomRegistry(Server& server, Database& database);
  ~RoomRegistry();

  // A room for these accounts, actor numbers 1, 2, ... in their order, teams
  // alternating; the names come from the accounts. Replaces a room of that id.
  GameRoom& Create(std::int32_t game_id, const std::vector<std::int64_t>& account_ids,
                   std::int32_t map_id = 1);
  GameRoom* Find(std::int32_t game_id);
  // The room operations (join, raised event); false for any other request.
  bool Serve(Session& session, const wire::OperationRequest& request, bool sealed);
  // Takes the session's actor out of its room.
  void Leave(const Session& session);
  // A chat line said in the match of the session (MSG0 on the game server).
  void Chat(const Session& session, const std::string& text);
  // Moves every running match on to the server's clock, and lets go of the
  // rooms whose match is over and whom every player has left.
  void Tick();
  // The session of a room's actor while it is inside, else null.
  Session* SessionOf(std::int32_t game_id, std::int32_t actor);

 private:
  void Join(Session& session, const wire::OperationRequest& request, bool sealed);
  void Relay(Session& session, const wire::OperationRequest& request);
  void Refuse(Session& session, const wire::OperationRequest& request, bool sealed, std::int16_t code,
              const char* text);
  // The room and seat of a signed-in session that is inside, or nulls.
  std::pair<GameRoom*, Seat*> Where(const Session& session);
  // The room's match, made at its first join; null when its map cannot be read.
  match::Match* StartMatch(GameRoom& room);
  void Finish(GameRoom& room);

  Server& server_;
  Database& database_;
  std::map<std::int32_t, GameRoom> rooms_;
};

}  // namespace server
