/*
 * Takes a shell from the pool for either skill and fires it with that skill's own record on the
 * gun's bullet layer; if none is handed out, nothing is fired.
 */
#include "match/heroes/jinx/jinx_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void JinxGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction) {
  if (auto mine = TakeBullet(Key::BULLET_SKILL_A))
    mine->OnFireSkillA(position, direction, SkillABullet, _bulletLayer);
}

void JinxGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  if (auto rocket = TakeBullet(Key::BULLET_SKILL_B))
    rocket->OnFireSkillB(position, direction, SkillBBullet, _bulletLayer);
}

}  // namespace Ravok::Controller
