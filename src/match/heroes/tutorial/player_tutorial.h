#pragma once
// The tutorial's hero: Zido played by the new player, with no server. It
// moves, jumps, shoots and casts exactly as Zido does, but never builds or
// sends a snapshot, comes back to its spawn when it falls off the map, and
// leaves the pad's buttons to the tutorial: landing gives the jumps back
// without turning every button on, and leaving the ground neither dims the
// skills nor takes a shown aim mark away, so a skill the tutorial has
// enabled may be cast in the air.
#include <cstdint>

#include "engine/scene/math.h"
#include "match/heroes/zido/zido_controller.h"

namespace Ravok::Controller {

class EntitiesMgr;

class PlayerTutorial : public ZidoController {
 public:
  // The tutorial hero's actor number in the entity world.
  static constexpr int32_t kActor = 0;
  // At or below this depth the hero is put back at kRespawn, units.
  static constexpr float kFallDepth = -15.0f;
  static constexpr engine::Vec2 kRespawn{0, 5};

  using ZidoController::ZidoController;

  void OnUpdate() override;
  // The state step and then the action step; no snapshot, whatever the
  // offline flag says.
  void OnFixedUpdate() override;

 protected:
  void OnCollisionEnter(const engine::Contact& contact) override;
  void OnCollisionExit(const engine::Contact& /*contact*/) override {}
};

// The tutorial hero on hero `hero`'s template in skin 0, registered under
// kActor, with the hero's pool placed at kPoolPlace (once a scene); none
// when the hero has no template.
inline constexpr engine::Vec2 kPoolPlace{0, 20};
PlayerTutorial* GetTutorialPlayer(EntitiesMgr& world, uint8_t hero);
// Places the pool of `hero` (skin 0) at kPoolPlace unless one is placed;
// false when the hero has no pool.
bool PlaceTutorialPool(EntitiesMgr& world, uint8_t hero);

}  // namespace Ravok::Controller
