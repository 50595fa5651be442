#pragma once
// The room gallery's way into a pre-match room without the play panel: once
// connected it signs in with the stored credentials (a script's new
// account), then queues for one against three; the full room's game-state
// push opens the room screen with its preparation time, as the lobby does.
#include <cstdint>

#include "framework/core/screen_controller.h"
#include "network/wire/table.h"

namespace lobby {

class RoomGalleryView;

class RoomGalleryController : public framework::ScreenController {
 public:
  static constexpr std::uint8_t kGameStatePush = 76;

  explicit RoomGalleryController(RoomGalleryView* view);

  // Connects when needed, signs in, queues.
  void Queue();

 protected:
  void HandleNetworkReady(const std::any& message) override;
  void RegisterPushHandlers() override;
  void UnregisterPushHandlers() override;

 private:
  void SignIn();
  void SendQueue();
  engine::Routine OnGameState(wire::Table data);

  RoomGalleryView* view_;
  bool wanted_ = false;
};

}  // namespace lobby
