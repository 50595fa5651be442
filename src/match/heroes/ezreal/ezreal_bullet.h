#pragma once
// Ezreal's bolt. Every kind flies straight to the end of its range with a
// flash where it leaves; a normal bolt or a skill-A bolt shows its impact
// on what it meets and ends there. The skill-B bolt passes through every
// body but the local player's (offline it hurts each enemy it passes) and
// ends, with its impact, only on the player.
#include "match/heroes/common/hero_bullet.h"

namespace Ravok::Controller {

class EzrealBullet : public HeroBullet {
 public:
  EzrealBullet(engine::Node& object, BasePools& pool) : HeroBullet(object, pool, Rows()) {}

  void OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                    int layer) {
    Fire(position, direction, record, layer, BULLET::SKILL_A);
  }
  // `direction` keeps the stick's length: a shorter lean, a shorter and
  // slower shot.
  void OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                    int layer) {
    Fire(position, direction, record, layer, BULLET::SKILL_B);
  }

  static const BulletRows& Rows();
};

}  // namespace Ravok::Controller
