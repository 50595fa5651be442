/*
 * Lets the room's controller hand over answers and pushes without knowing the concrete screen.
 * ShowErrorDialog takes any text for the player, the line for a successful hero change included.
 */
#pragma once
// What the pre-match room's controller calls on its screen.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/i_view.h"

namespace GameProtocol::IVT {
struct GemsSlot;
}
namespace GameProtocol::MSG {
struct MSG0_Push;
}
namespace GameProtocol::SBI {
struct SBI5_Response;
}
namespace GameProtocol::SHP {
struct Character;
}

namespace lobby {

class IInroomlView : public framework::IView {
 public:
  virtual void ShowErrorDialog(const std::string& err) = 0;
  virtual void ShowAllHeroes(const std::vector<GameProtocol::SHP::Character>& characters) = 0;
  virtual void ShowListSlot(const std::vector<GameProtocol::IVT::GemsSlot>& gemsSlots) = 0;
  virtual void ShowReadyJoinGame(bool isReady) = 0;
  virtual void ShowRoomInfor(const GameProtocol::SBI::SBI5_Response& info) = 0;
  // Names a user because it reports a push about a player, whereas ShowReadyJoinGame answers the
  // local request.
  virtual void ShowSombodyReady(std::int64_t userID, bool ready) = 0;
  virtual void ShowNewMgs(const GameProtocol::MSG::MSG0_Push& mgs) = 0;
};

}  // namespace lobby
