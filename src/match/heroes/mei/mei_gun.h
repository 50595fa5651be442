#pragma once
// Mei's gun. A shot is one bullet; skill B lets three icicles fall from the
// height 12 onto the ground point the stick chose, one unit to its left,
// on it and one unit to its right, half a second apart.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/mei/mei_bullet.h"
#include "match/heroes/mei/mei_pools.h"

namespace Ravok::Controller {

class MeiGun : public HeroGun<MeiBullet, MeiPools> {
 public:
  using HeroGun::HeroGun;

  // `position` is the caster's feet; only the stick's x counts.
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
