#include "match/online/main_game_controller.h"

#include <string>

#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "network/client/connection_recovery.h"
#include "network/room/tarvic_network.h"

namespace Ravok::Controller {

void MainGameController::RequestJoinRoom() {
  std::string room = std::to_string(engine::Preferences::Player().GetInt("GameId", 0));
  if (Network::TarvicNetwork::JoinRoom(room)) return;
  engine::Log::Warning(TAG, "the join of room {} could not be sent; back to the lobby", room);
  Network::ConnectionRecovery::LoadLobbyByError();
}

}  // namespace Ravok::Controller
