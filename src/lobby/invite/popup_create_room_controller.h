#pragma once
// The create-room popup's side of the server: a room of one's own (SBI3).
// On success the new room's game id and game-server address are left for
// the pre-match room in the hand-over group "InGame" and the stored "GameId".
#include <cstdint>
#include <string>

#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "lobby/invite/i_popup_create_room_controller.h"
#include "lobby/invite/i_popup_create_room_view.h"

namespace lobby {

class PopupCreateRoomController : public framework::BaseController, public IPopupCreateRoomController {
 public:
  explicit PopupCreateRoomController(IPopupCreateRoomView* view);

  void Request_CreateRoomSBI3(std::uint8_t gameMode, const std::string& roomname, std::int32_t blind,
                              std::uint8_t maxPlayer) override;

  std::uint8_t MaxPlayer() const { return _maxPlayer; }

 private:
  framework::InterfaceHandle<IPopupCreateRoomView> _view;
  std::uint8_t _maxPlayer = 0;  // the count of the latest request
};

}  // namespace lobby
