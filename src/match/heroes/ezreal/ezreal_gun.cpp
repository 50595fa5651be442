/*
 * Fires Ezreal's two skill bolts; when TakeBullet yields none, the cast passes without a shot.
 */
#include "match/heroes/ezreal/ezreal_gun.h"

#include "match/rules/volley.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void EzrealGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction) {
  if (auto bolt = TakeBullet(Key::BULLET_SKILL_A))
    bolt->OnFireSkillA(position, match::Normalised(direction), SkillABullet, _bulletLayer);
}

void EzrealGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  // The stick goes in as it is: (0.5, 0) keeps its length here, where skill A would make it (1,
  // 0).
  if (auto bolt = TakeBullet(Key::BULLET_SKILL_B))
    bolt->OnFireSkillB(position, direction, SkillBBullet, _bulletLayer);
}

}  // namespace Ravok::Controller
