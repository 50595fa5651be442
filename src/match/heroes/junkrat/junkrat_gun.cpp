/*
 * Turns the two skills into shells, the grenades from a fixed plan and the turret's shell along
 * the given aim.
 */
#include "match/heroes/junkrat/junkrat_gun.h"

#include "match/rules/volley.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void JunkratGun::DoSkillA(engine::Vec2 position, engine::Vec2 /*direction*/) {
  // With his feet at y 0, the lowest pair leaves at 0.75 and ends at -6.25, 7 below.
  for (const match::Arc& arc : match::PlanPairedLobs(kGrenades, position + engine::Vec2{0, kThrowLift}))
    if (auto grenade = TakeBullet(Key::BULLET_SKILL_A))
      grenade->OnFireSkillA(arc.start, arc.end, SkillABullet, _bulletLayer);
}

void JunkratGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  // It takes the plain shot's object but flies as BULLET::SKILL_B.
  Shoot(Key::BULLET_NORMAL, position, match::Normalised(direction), SkillBBullet, _bulletLayer,
        BULLET::SKILL_B);
}

}  // namespace Ravok::Controller
