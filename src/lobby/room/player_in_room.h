#pragma once
// A room row that names a player, the player's hero and whether the player
// is ready ("preparing" until then), and marks the local player with a
// border. Its ready state follows only pushes about its own player.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Label;
class Node;
}  // namespace engine
namespace GameProtocol::SBI {
struct Player;
}

namespace lobby {

class PlayerInRoom : public engine::Component {
 public:
  QC_COMPONENT(PlayerInRoom)
  void Bind(engine::Binder& binder) override;

  void SetInfoPlayer(const GameProtocol::SBI::Player& info);
  // Only when `id` is this row's player.
  void UpdateState(std::int64_t id, bool ready);

 private:
  engine::Handle<engine::Label> _txtStatus, _txtPlayerName, _txtHeroName;
  engine::Handle<engine::Node> _objBorderMe;
  std::int64_t _myID = -909090;  // no player yet
};

}  // namespace lobby
