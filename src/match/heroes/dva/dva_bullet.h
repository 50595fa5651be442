#pragma once
// Dva's shot and her missile. A shot flies straight with a flash and shows
// its impact where it strikes. A missile falls nose down by gravity alone;
// the first thing it meets blows it up with a bang; one that meets nothing
// ends quietly past the floor.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class DvaBullet : public HeroBullet {
 public:
  static constexpr float kMissileGravity = 1;

  DvaBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  // A missile let fall from `position`, pointing down; of the record only the damage counts.
  void OnFireSkillB(engine::Vec2 position, engine::Vec2 /*direction*/, const PropertiesBullet& record,
                    int layer) {
    Drop(position, {0, -1}, record, layer, BULLET::SKILL_B, kMissileGravity);
  }

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
