#pragma once
// Junkrat's shells. A shot flies straight with a spinning flash, and so
// does a turret's shell (skill B), without one; each shows its impact where
// it strikes. A grenade (skill A) is lobbed in a high arc of 1 s, spinning
// as it flies: on its first contact it halts with the bomb's sound and
// bursts ("Junkrat_boom2"), hurting again at each further contact until the
// burst ends it; one that meets nothing is gone at its end point.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class JunkratBullet : public HeroBullet {
 public:
  static constexpr float kGrenadeSeconds = 1, kGrenadePeak = 7;
  static constexpr float kGrenadeDamage = 15;  // whatever the record says
  static constexpr std::string_view kFlight = "Junkrat_boom", kBurst = "Junkrat_boom2";
  // How long the burst plays, and hurts, before the grenade is gone.
  static constexpr float kBurstSeconds = 0.5f;

  JunkratBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  // A grenade lobbed from `start` to `end`.
  void OnFireSkillA(engine::Vec2 start, engine::Vec2 end, const PropertiesBullet& record, int layer);

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
