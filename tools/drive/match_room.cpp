#include "match_room.h"

#include <fmt/format.h>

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
  std::int64_t account = framework::ClientConfig::UserInfo::USER_ID();
  if (account == 0) throw Failure("match-room: nobody is signed in");
  static std::int32_t next_game = kFirstGame;
  std::int32_t game = next_game++;
  server.Get().Rooms().Create(game, {account});
  std::string address = fmt::format("127.0.0.1:{}", server.Get().GamePort());
  engine::Preferences::Player().SetInt("GameId", game);
  engine::Preferences::Player().SetInt("MapID", map_id);
  framework::DataDispatcher::Instance()
      .SetExtras("InGame")
      .PutExtra("GameId", game)
      .PutExtra("Address_game", address);
  Network::TarvicClient::Instance().SetGameServerAddress(address);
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
