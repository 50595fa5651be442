#pragma once
// Zido's arrow. All three kinds fly straight to the end of their range; a
// normal arrow leaves with a flash; each kind shows its own impact where it
// strikes and ends there. Offline, the charged arrow (skill B) freezes an
// enemy tagged "Enemy" for 2 s; a boss only takes the damage.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class ZidoBullet : public HeroBullet {
 public:
  static constexpr uint8_t kFreeze = 0;  // the status shown on a stunned enemy
  static constexpr float kFreezeSeconds = 2;

  ZidoBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  // A normal arrow, with its flash.

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
