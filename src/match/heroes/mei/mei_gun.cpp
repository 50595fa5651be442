/*
 * Hands skill B to the shared sky drop with the caster's x and the stick's x; her height is not
 * passed on.
 */
#include "match/heroes/mei/mei_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void MeiGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  FireSkyDrop(match::MeiIcicleDrop(), Key::BULLET_SKILL_B, position.x, direction.x, direction, SkillBBullet);
}

}  // namespace Ravok::Controller
