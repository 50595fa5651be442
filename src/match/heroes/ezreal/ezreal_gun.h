#pragma once
// Ezreal's wand. A shot is one bolt; skill A a bolt along the aim, made
// unit; skill B a bolt along the raw stick, so a half lean reaches half the
// range at half the speed (a skill not dragged flies along the facing).
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/ezreal/ezreal_bullet.h"
#include "match/heroes/ezreal/ezreal_pools.h"

namespace Ravok::Controller {

class EzrealGun : public HeroGun<EzrealBullet, EzrealPools> {
 public:
  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
