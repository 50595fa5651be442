#pragma once
// The matching popup's controller. While the server gathers a PvP room it
// asks for the room, leaves it on the player's cancel, and follows the
// waiting room's pushes: a player joined (207), a player left (139), the
// game was made on a game server (208), and the start of the match (144),
// which stores the game server's address and makes the lobby switch to it.
//
// The popup is made once and only hidden afterwards, so the controller stays
// registered for those pushes, hidden or shown, as long as the popup lives.
// Its two caches live as long as the controller, across rooms.
#include <cstdint>
#include <string>

#include "framework/core/base_controller.h"
#include "framework/core/interface_handle.h"
#include "lobby/matching/i_room_controller.h"
#include "lobby/matching/i_room_view.h"

namespace lobby {

class RoomController : public framework::BaseController, public IRoomController {
 public:
  static constexpr std::string_view TAG = "RoomController";
  static constexpr std::uint8_t kPushCodes[] = {207, 208, 139, 144};

  explicit RoomController(IRoomView* view);

  void Request_GetRoomLobbyInforSBI5() override;
  void Request_StartGameChallengeSBI6() override;
  void Request_LeaveRoomSBI8() override;
  void Request_AddFriendFRI0(std::int64_t userID) override;

  engine::Routine HandlePush(std::uint8_t opCode, wire::Table data) override;

  const std::string& CacheRoomMaster() const { return cacheRoomMaster; }
  std::int32_t CacheMaxPlayerSlot() const { return cacheMaxPlayerSlot; }

 protected:
  void RegisterPushHandlers() override;
  void UnregisterPushHandlers() override;

 private:
  void OnPlayerJoined(const wire::Table& data);
  void OnPlayerLeft(const wire::Table& data);
  void OnGameStarted(const wire::Table& data);
  void OnStartMatch(const wire::Table& data);

  std::string cacheRoomMaster;          // the room master's nickname, from the room or a leave
  std::int32_t cacheMaxPlayerSlot = 0;  // the room's size, from the last room information
  framework::InterfaceHandle<IRoomView> View;
};

}  // namespace lobby
