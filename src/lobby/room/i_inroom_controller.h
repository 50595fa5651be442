#pragma once
// What the pre-match room asks of its controller.
#include <cstdint>

namespace lobby {

class IInroomController {
 public:
  virtual ~IInroomController() = default;
  virtual void Request_GetAllCharacters() = 0;
  virtual void Request_GetSlotArcana() = 0;
  virtual void Request_UpdateCharacter(std::int32_t characterId, std::int32_t gemID,
                                       std::int32_t costumeID) = 0;
  virtual void Request_ReadyGame(bool isReady) = 0;
  virtual void Request_GetRoomLobbyInforSBI5() = 0;
  // Uses one of the player's hero cards (inventory id).
  virtual void Request_UseHeroes(std::int32_t id) = 0;
};

}  // namespace lobby
