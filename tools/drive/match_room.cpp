/*
 * Opens a room on the in-process server for the signed-in player, and reports whether the client
 * has joined one. StartMatchRoom makes its checks first, so a refused command throws before a room
 * is created or a setting stored. Its ok says only that the switch was requested; InRoom reads the
 * client's own state to confirm the join.
 */
#include "match_room.h"

#include <fmt/format.h>

#include <array>

#include "engine/services/preferences.h"
#include "framework/config/user_info.h"
#include "framework/core/data_dispatcher.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "local_server.h"
#include "network/client/tarvic_client.h"
#include "server/room_registry.h"
#include "server/server.h"

namespace drive {
namespace {

// Game ids of the script's rooms, clear of the matchmaking's.
constexpr std::int32_t kFirstGame = 90000;
// The names of the computer players a script seats.
constexpr std::array<const char*, 3> kComputerNames{"Pebble", "Sorrel", "Tansy"};

}  // namespace

Json StartMatchRoom(LocalServer& server, const std::vector<std::string>& words) {
  if (words.size() < 2) throw Failure("match-room: which MAPID?");
  std::int32_t map_id = 0;
  try {
    map_id = std::stoi(words[1]);
  } catch (const std::exception&) {
    throw Failure("match-room: '" + words[1] + "' is not a map id");
  }
  auto* lobby = lobby::LobbyView::Instance();
  if (!lobby) throw Failure("match-room: the lobby is not open");
  std::size_t seats = 1;
  if (words.size() > 2) {
    try {
      seats = static_cast<std::size_t>(std::stoi(words[2]));
    } catch (const std::exception&) {
      seats = 0;
    }
    // Text that is no number arrives as 0 and fails the lower bound; "-1" wraps to a huge size_t
    // and fails the upper.
    if (seats < 1 || seats > kComputerNames.size() + 1)
      throw Failure(
          fmt::format("match-room: SEATS is 1 to {}, not '{}'", kComputerNames.size() + 1, words[2]));
  }
  std::int64_t account = framework::ClientConfig::UserInfo::USER_ID();
  if (account == 0) throw Failure("match-room: nobody is signed in");
  static std::int32_t next_game = kFirstGame;
  std::int32_t game = next_game++;
  // The other seats go to computer players, whose ids lie below 0 as no account's do.
  std::vector<std::int64_t> accounts{account};
  // Game 90000 with 4 seats gets -900001, -900002 and -900003; game 90001 starts at -900011, so
  // ids never repeat between games.
  for (std::size_t seat = 1; seat < seats; ++seat)
    accounts.push_back(-static_cast<std::int64_t>(game) * 10 - static_cast<std::int64_t>(seat));
  server::RoomRegistry::GameRoom& room = server.Get().Rooms().Create(game, accounts, map_id);
  // Seat 0 is the player's and keeps its name; seat 1 takes the first computer name.
  for (std::size_t seat = 1; seat < seats; ++seat) room.seats[seat].info.Nickname = kComputerNames[seat - 1];
  std::string address = fmt::format("127.0.0.1:{}", server.Get().GamePort());
  engine::Preferences::Player().SetInt("GameId", game);
  engine::Preferences::Player().SetInt("MapID", map_id);
  framework::DataDispatcher::Instance()
      .SetExtras("InGame")
      .PutExtra("GameId", game)
      .PutExtra("Address_game", address);
  Network::TarvicClient::Instance().SetGameServerAddress(address);
  // Comes last, once the room exists and its id, map and address are set.
  lobby->SwitchNetWorkToGameServer();
  return {{"ok", true}, {"game", game}};
}

Json InRoom() {
  const Network::TarvicClient& client = Network::TarvicClient::Instance();
  const Network::Room* room = client.CurrentRoom();
  if (client.State() != Network::ClientState::JOINED || !room)
    throw Failure("in-room: the client is in no room");
  return {{"ok", true}, {"room", room->Name()}};
}

}  // namespace drive
