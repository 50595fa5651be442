/*
 * Fires each skill's shot from the pool; when no bullet can be taken, the cast does nothing.
 */
#include "match/heroes/graves/graves_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void GravesGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction) {
  if (auto slug = TakeBullet(Key::BULLET_SKILL_A))
    slug->OnFireSkillA(position, direction, SkillABullet, _bulletLayer);
}

void GravesGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  // From (4, 0) along (1, 0) the bull starts at (5, 0).
  if (auto bull = TakeBullet(Key::BULLET_SKILL_B))
    bull->OnFireSkillB(position + direction, direction, SkillBBullet, _bulletLayer);
}

}  // namespace Ravok::Controller
