#pragma once
// Caitlyn's rifle. A shot is one bullet; skill A a rocket along the aim,
// made unit; skill B sets her ward down one step ahead of the given point,
// to the right or the left as the direction leans (level counts as right).
#include "match/heroes/caitlyn/caitlyn_bullet.h"
#include "match/heroes/caitlyn/caitlyn_pools.h"
#include "match/heroes/common/hero_gun.h"

namespace Ravok::Controller {

class CaitlynGun : public HeroGun<CaitlynBullet, CaitlynPools> {
 public:
  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
