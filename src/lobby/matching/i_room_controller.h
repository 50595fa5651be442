#pragma once
// What the matching popup asks of its room controller.
#include <cstdint>

namespace lobby {

class IRoomController {
 public:
  virtual ~IRoomController() = default;
  // SBI5: the room as it stands; its answer reaches ShowRoomInfor.
  virtual void Request_GetRoomLobbyInforSBI5() = 0;
  // SBI6: a challenge room's master starts it.
  virtual void Request_StartGameChallengeSBI6() = 0;
  // SBI8: leaves the room; success hides the popup.
  virtual void Request_LeaveRoomSBI8() = 0;
  // FRI0: the answer's text is a notice, refused or not.
  virtual void Request_AddFriendFRI0(std::int64_t userID) = 0;
};

}  // namespace lobby
