#pragma once
// The online match's controller: the match's link to the game server. It
// follows the scene controllers' pattern (the connection overlays come from
// ScreenController) and joins the match room once the view has its map.
//
// A refused join (a game gone, a seat not ours) is answered by the network
// client with the lost-connection dialog and the lobby; a join that cannot
// be sent at all (not on the game server, not ready) takes the same road.
#include <string_view>

#include "framework/core/screen_controller.h"
#include "match/online/i_game_controller.h"

namespace Ravok::Controller {

class MainGameController : public framework::ScreenController, public IGameController {
 public:
  static constexpr std::string_view TAG = "MainGameController";
  using ScreenController::ScreenController;

  void RequestJoinRoomFromView() override { RequestJoinRoom(); }
  void RequestJoinRoom();
};

}  // namespace Ravok::Controller
