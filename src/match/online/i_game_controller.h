#pragma once
// What the online match view asks of its controller.
#include <cstdint>
#include <string>

namespace Ravok::Controller {

class IGameController {
 public:
  virtual ~IGameController() = default;
  // Joins the match room named by the stored "GameId"; a join that cannot
  // even be sent leads back to the lobby, as a refused one does.
  virtual void RequestJoinRoomFromView() = 0;
  // Tells the game server the player leaves (the reply is not waited for).
  virtual void RequestQuitToLobby() = 0;
  // A chat line to the match; the match's own chat is type 0.
  virtual void Request_SendMessage(std::uint8_t type, const std::string& mgs) = 0;
  // A friend request to that player; the server's answer is shown, whatever it is.
  virtual void Request_AddFriendFRI0(std::int64_t userId) = 0;
};

}  // namespace Ravok::Controller
