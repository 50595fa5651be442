#pragma once
// Graves's shotgun. A shot is one shell; skill A the slug along the raw
// stick (a half lean reaches half the range at half the speed); skill B
// the red bull, let loose one step ahead of the given point along the
// given direction.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/graves/graves_bullet.h"
#include "match/heroes/graves/graves_pools.h"

namespace Ravok::Controller {

class GravesGun : public HeroGun<GravesBullet, GravesPools> {
 public:
  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
