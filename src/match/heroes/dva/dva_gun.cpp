#include "match/heroes/dva/dva_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const match::SkyDrop& DvaGun::Missiles() {
  static const match::SkyDrop missiles{.pieces = {{.x_offset = -1, .height = 13},
                                                  {.x_offset = 0, .height = 12},
                                                  {.x_offset = 1, .height = 13}}};
  return missiles;
}

void DvaGun::NormalAttack(engine::Vec2 position, engine::Vec2 direction) {
  if (auto shot = TakeBullet(Key::BULLET_NORMAL))
    shot->OnNormalFire(position, direction, NormalBullet, _bulletLayer);
}

void DvaGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  FireSkyDrop(Missiles(), Key::BULLET_SKILL_B, position.x, direction.x, direction, SkillBBullet);
}

}  // namespace Ravok::Controller
