/*
 * Delegates skill B to FireSkyDrop, giving it the missile layout, the x values and the bullet
 * record.
 */
#include "match/heroes/dva/dva_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void DvaGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  FireSkyDrop(match::DvaMissileDrop(), Key::BULLET_SKILL_B, position.x, direction.x, direction, SkillBBullet);
}

}  // namespace Ravok::Controller
