#pragma once
// What the create-room popup asks of its controller.
#include <cstdint>
#include <string>

namespace lobby {

class IPopupCreateRoomController {
 public:
  virtual ~IPopupCreateRoomController() = default;
  // Asks for a room of one's own (SBI3) with an empty password.
  virtual void Request_CreateRoomSBI3(std::uint8_t gameMode, const std::string& roomname, std::int32_t blind,
                                      std::uint8_t maxPlayer) = 0;
};

}  // namespace lobby
