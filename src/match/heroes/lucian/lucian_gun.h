#pragma once
// Lucian's twin pistols. A shot is two bullets 0.15 s apart, both from
// where the first left. Skill B fires one bullet of a wave: `direction`
// carries the angle in degrees in its x, and the bullet leaves half a unit
// above `position`. A wave is six such angles, 60 degrees apart.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/lucian/lucian_bullet.h"
#include "match/heroes/lucian/lucian_pools.h"

namespace Ravok::Controller {

class LucianGun : public HeroGun<LucianBullet, LucianPools> {
 public:
  static constexpr double kSecondShot = 0.15;
  static constexpr engine::Vec2 kWaveRise{0, 0.5f};
  static constexpr int kWaves = 3;

  using HeroGun::HeroGun;

  void NormalAttack(engine::Vec2 position, engine::Vec2 direction) override;
  void DoSkillA(engine::Vec2 /*position*/, engine::Vec2 /*direction*/) override {}
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;

  static const match::Volley& DoubleShot();
  // The angles of wave `wave` (1 to 3), degrees from the x axis.
  static const match::Volley& Wave(int wave);
  // The six bullets of wave `wave` from `position`, through DoSkillB.
  static void FireWave(BaseGuns& gun, int wave, engine::Vec2 position);
};

}  // namespace Ravok::Controller
