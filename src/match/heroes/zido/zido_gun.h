#pragma once
// Zido's bow. A shot is one arrow; skill A a fan of three arrows at -10, 0
// and +10 degrees about the aim, all from one point; skill B a charge: its
// flash glows where the bow was for 0.5 s, then one arrow leaves from that
// same point, wherever the hero has gone meanwhile.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/zido/zido_bullet.h"
#include "match/heroes/zido/zido_pools.h"

namespace Ravok::Controller {

class ZidoGun : public HeroGun<ZidoBullet, ZidoPools> {
 public:
  static constexpr double kChargeSeconds = 0.5;

  using HeroGun::HeroGun;

  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;

  // Skill A's three arrows.
  static const match::Volley& Fan();
};

}  // namespace Ravok::Controller
