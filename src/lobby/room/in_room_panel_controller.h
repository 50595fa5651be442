#pragma once
// The pre-match room's controller. The room sends most of its requests
// itself; this one relays the ready push (154) to the screen and offers the
// room's requests, whose answers go to the screen's view operations.
#include <cstdint>

#include "framework/core/base_controller.h"
#include "lobby/room/i_inroom_controller.h"
#include "network/wire/table.h"

namespace lobby {

class IInroomlView;

class InRoomPanelController : public framework::BaseController, public IInroomController {
 public:
  static constexpr std::uint8_t kReadyPush = 154;

  explicit InRoomPanelController(IInroomlView* view);

  void Request_GetAllCharacters() override;
  void Request_GetSlotArcana() override;
  void Request_UpdateCharacter(std::int32_t characterId, std::int32_t gemID, std::int32_t costumeID) override;
  void Request_ReadyGame(bool isReady) override;
  void Request_GetRoomLobbyInforSBI5() override;
  void Request_UseHeroes(std::int32_t id) override;

  // A chat push as the screen's new line; no push code leads here.
  void OnResponse_Message(const wire::Table& data);

 protected:
  void RegisterPushHandlers() override;
  void UnregisterPushHandlers() override;

 private:
  engine::Routine OnReadyPush(wire::Table data);
  // The view while it lives, or nullptr.
  IInroomlView* LiveView() const { return ViewAlive() ? _view : nullptr; }

  IInroomlView* _view;
};

}  // namespace lobby
