#pragma once
// The online match's controller: the match's only link to the game server
// besides the local player's snapshots. It registers the match's pushes,
// hears the three room events that arrive as APP broadcasts (snapshots,
// items and debug shapes, status lists), sends the match's few requests
// (join, leave, chat, friend request), and after a reconnection repeats the
// handshake and the login and joins the room again. Each thing it receives
// goes to one operation of its view; it keeps nothing but the local team.
//
// Pushes: 226 a player joined (made as a replica: -99 is no actor number),
// 92 the player list, 89 capture state, 90 a flag placed, 120 chat, 137 the
// end, 68 a kill. A push or event without its snapshot or chat text is
// ignored; a missing list counts as empty.
//
// A refused join (a game gone, a seat not ours) is answered by the network
// client with the lost-connection dialog and the lobby; a join that cannot
// be sent at all (not on the game server, not ready) takes the same road,
// also when it is the rejoin's.
#include <any>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "framework/core/interface_handle.h"
#include "framework/core/screen_controller.h"
#include "match/online/i_game_controller.h"
#include "match/online/i_game_view.h"

namespace Ravok::Controller {

class MainGameController : public framework::ScreenController, public IGameController {
 public:
  static constexpr std::string_view TAG = "MainGameController";
  // The actor number given to a joiner, which matches nobody's.
  static constexpr std::int32_t kJoinerActor = -99;
  static constexpr std::array<std::uint8_t, 7> kPushCodes = {226, 92, 89, 90, 120, 137, 68};

  MainGameController(framework::ISceneView& scene_view, IGameView& view);

  void RequestJoinRoomFromView() override { RequestJoinRoom(); }
  void RequestJoinRoom();
  void RequestQuitToLobby() override;
  void Request_SendMessage(std::uint8_t type, const std::string& mgs) override;
  void Request_AddFriendFRI0(std::int64_t userId) override;

  engine::Routine HandlePush(std::uint8_t op_code, wire::Table data) override;
  std::uint8_t TeamId() const { return teamID; }

 protected:
  void RegisterMessengers() override;
  void UnregisterMessengers() override;
  void RegisterPushHandlers() override;
  void UnregisterPushHandlers() override;
  void HandleAppMessage(framework::MessageType type, const std::any& message, const std::any& extra) override;
  void HandleNetworkConnecting(const std::any& message) override;
  void HandleNetworkReady(const std::any& message) override;
  void HandleNetworkDisconnect(const std::any& message) override;
  void HandleNetworkDeath(const std::any& message) override;

 private:
  void OnPlayerList(const wire::Table& data);
  void OnLoginReply(const wire::Table& data);

  framework::InterfaceHandle<IGameView> View;
  std::uint8_t teamID = 0;
};

}  // namespace Ravok::Controller
