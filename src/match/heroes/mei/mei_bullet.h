#pragma once
// Mei's shot and her icicle. A shot flies straight, without a flash, and
// shows its impact where it strikes. An icicle falls by gravity from the
// sky; its first contact stops it where it is and shatters it, and it is
// gone 0.35 s later (or at once once it has fallen past the floor). Offline
// an icicle hurts an enemy at each new contact while it shatters.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class MeiBullet : public HeroBullet {
 public:
  static constexpr float kShatterSeconds = 0.35f;
  static constexpr float kIcicleGravity = 1;

  MeiBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  // An icicle let fall from `position`; of the record only the damage counts.
  void OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record, int layer);

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
