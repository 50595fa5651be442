/*
 * Takes a pooled bullet for each skill and launches it on the gun's layer; with none to take,
 * nothing is fired.
 */
#include "match/heroes/panda/panda_gun.h"

#include "match/rules/volley.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

void PandaGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction, AnimCtrl& caster) {
  if (auto hook = TakeBullet(Key::BULLET_SKILL_A))
    hook->OnFireSkillA(position, match::Normalised(direction), SkillABullet, _bulletLayer, caster);
}

void PandaGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  if (auto bomb = TakeBullet(Key::BULLET_SKILL_B))
    bomb->OnFireSkillB(position, direction, SkillBBullet, _bulletLayer);
}

}  // namespace Ravok::Controller
