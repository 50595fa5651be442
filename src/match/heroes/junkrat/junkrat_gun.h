#pragma once
// Junkrat's lobber. A shot is one shell; skill A throws six grenades, three
// to each side, whatever the aim; skill B's turret fires its shells through
// this gun too, one a tick.
#include "match/heroes/common/hero_gun.h"
#include "match/heroes/junkrat/junkrat_bullet.h"
#include "match/heroes/junkrat/junkrat_pools.h"
#include "match/rules/arc.h"

namespace Ravok::Controller {

class JunkratGun : public HeroGun<JunkratBullet, JunkratPools> {
 public:
  using HeroGun::HeroGun;

  // From the middle of the hero whose feet are at `position`, so that the
  // lowest pair clears the floor he stands on; the direction is not used.
  void DoSkillA(engine::Vec2 position, engine::Vec2 direction) override;
  // A turret's shell from `position` along `direction`.
  void DoSkillB(engine::Vec2 position, engine::Vec2 direction) override;

  // How far over the feet the grenades leave: the middle of his box.
  static constexpr float kThrowLift = 0.75f;
  // The six grenades: pairs 0.5 apart in height, landing 5, 7 and 9 to each
  // side and 7 below where they leave.
  static constexpr match::PairedLobs kGrenades{
      .pairs = 3, .rise = 0.5f, .reach = 5, .reach_step = 2, .drop = 7, .peak = JunkratBullet::kGrenadePeak};
};

}  // namespace Ravok::Controller
