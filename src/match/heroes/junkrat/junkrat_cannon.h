#pragma once
// Junkrat's turret: a pooled object whose skeleton's first child is its
// fire pivot, pointing along +x, with the barrel's aim target as the
// pivot's first child, so the barrel follows the pivot. It fires the
// hero's turret shells from its own barrel tip, with the turret's sound
// and a kick of the barrel. It is no entity of the world: whoever set it
// up ticks it and hands it back.
#include <memory>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "match/world/base_ctrl.h"
#include "protocol/match/match_records.h"

namespace engine {
class SkeletonView;
}

namespace Ravok::Controller {

class AnimCtrl;
class JunkratGun;

class JunkratCannon : public BaseCtrl {
 public:
  static constexpr std::string_view kKick = "Junkrat_tower_hit_01";

  // Takes what it fires from `gun` (its shell record and side), so it may
  // outlive the hero.
  JunkratCannon(engine::Node& turret, const JunkratGun& gun);
  ~JunkratCannon() override;

  // A shell from the barrel's tip along `direction` (any length); then the
  // barrel turns to it.
  void CannonAttack(engine::Vec2 direction);
  // The turret moved to `position` first (a peer's turret shot).
  void CannonAttack(engine::Vec2 direction, engine::Vec2 position);
  // The fire pivot in the world (the turret's own place without one).
  engine::Vec2 GetPositionCannon() const;

 private:
  PropertiesBullet shell_;
  int layer_ = 0;
  engine::Handle<engine::SkeletonView> skeleton_;
  engine::Handle<engine::Node> pivot_;
  std::unique_ptr<AnimCtrl> anim_;
};

}  // namespace Ravok::Controller
