/*
 * Takes bullets from the pool and launches them as rocket or ward; when TakeBullet gives none, the
 * cast makes nothing.
 */
#include "match/heroes/caitlyn/caitlyn_gun.h"

#include "match/rules/volley.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void CaitlynGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction) {
  if (auto rocket = TakeBullet(Key::BULLET_SKILL_A))
    rocket->OnFireSkillA(position, match::Normalised(direction), SkillABullet, _bulletLayer);
}

// Only the sign of direction.x counts: from x = 4, a direction of (-0.2, 1) sets the ward at x =
// 3.
void CaitlynGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  // The rocket's template is the ward's too.
  if (auto ward = TakeBullet(Key::BULLET_SKILL_A))
    ward->OnFireSkillB(position + engine::Vec2{direction.x < 0 ? -1.0f : 1.0f, 0}, SkillBBullet,
                       _bulletLayer);
}

}  // namespace Ravok::Controller
