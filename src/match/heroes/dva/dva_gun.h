#pragma once
// Dva's blaster. A shot is one bullet; skill A is her flight, which fires
// nothing; skill B calls three missiles onto the ground point the stick
// chose, one unit to either side of it from the height 13 and one onto it
// from 12, all at once.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/dva/dva_bullet.h"
#include "match/heroes/dva/dva_pools.h"

namespace Ravok::Controller {

class DvaGun : public HeroGun<DvaBullet, DvaPools> {
 public:
  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 /*position*/, engine::Vec2 /*direction*/) override {}
  // Only the x of `position` and of the stick count.
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
