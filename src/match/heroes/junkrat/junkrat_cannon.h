#pragma once
// Junkrat's turret, a companion from his pool: its skeleton's first child
// is its fire pivot, pointing along +x, with the barrel's aim target as the
// pivot's first child, so the barrel follows the pivot. It fires the hero's
// turret shells from its own barrel tip, with the turret's sound and a kick
// of the barrel. It is no entity of the world: whoever set it up ticks it
// and removes it, which hands it back to the pool.
//
// Each shot on the caster's screen goes to the peers as a turret snapshot
// (Shot), which a peer's replayer takes before it can move the replica
// (Intercepts) and hands to the newest turret still standing there.
#include <memory>
#include <string_view>

#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "match/heroes/common/companion.h"
#include "protocol/match/match_records.h"

namespace Ravok::Controller {

class JunkratGun;

class JunkratCannon : public Companion {
 public:
  static constexpr std::string_view kKick = "Junkrat_tower_hit_01";

  // Takes what it fires from `gun` (its shell record and side), so it may
  // outlive the hero; `pool` takes the object back on its removal.
  JunkratCannon(engine::Node& turret, BasePools& pool, const JunkratGun& gun);
  ~JunkratCannon() override;

  std::string_view Kind() const override { return "turret"; }

  // A shell from the barrel's tip along `direction` (any length); then the
  // barrel turns to it.
  void CannonAttack(engine::Vec2 direction);
  // The turret moved to `position` first (a peer's turret shot).
  void CannonAttack(engine::Vec2 direction, engine::Vec2 position);
  // The fire pivot in the world (the turret's own place without one).
  engine::Vec2 GetPositionCannon() const;

  // The turret snapshot of a shot along `aim` by the hero standing at `hero`.
  CharactersRequest Shot(engine::Vec2 hero, engine::Vec2 aim) const;
  // Whether a peer's snapshot is a turret's shot: its action alone says so.
  static bool Intercepts(const CharactersRequest& snapshot);

 private:
  PropertiesBullet shell_;
  int layer_ = 0;
};

}  // namespace Ravok::Controller
