#pragma once
// Jinx's rocket tube. A shot is one shell; skill A lobs a mine and skill B
// a rocket, both from the tube along the stick as it leans (its length
// kept, so a half lean lobs half as far).
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/jinx/jinx_bullet.h"
#include "match/heroes/jinx/jinx_pools.h"

namespace Ravok::Controller {

class JinxGun : public HeroGun<JinxBullet, JinxPools> {
 public:
  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;
};

}  // namespace Ravok::Controller
