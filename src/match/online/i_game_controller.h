#pragma once
// What the online match view asks of its controller.
namespace Ravok::Controller {

class IGameController {
 public:
  virtual ~IGameController() = default;
  // Joins the match room named by the stored "GameId"; a join that cannot
  // even be sent leads back to the lobby, as a refused one does.
  virtual void RequestJoinRoomFromView() = 0;
};

}  // namespace Ravok::Controller
