#pragma once
// Panda's gun: a shot is one bullet; skill A throws the hook from a point
// on his arm, tied to his animation for its anchor; skill B sets the bomb
// rolling the way he faces.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/panda/panda_bullet.h"
#include "match/heroes/panda/panda_pools.h"

namespace Ravok::Controller {

class PandaGun : public HeroGun<PandaBullet, PandaPools> {
 public:
  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 position, engine::Vec2 direction, AnimCtrl& caster) override;
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
