#include "match/heroes/mei/mei_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const match::SkyDrop& MeiGun::Icicles() {
  static const match::SkyDrop icicles{.pieces = {{.x_offset = -1, .height = 12, .delay_seconds = 0},
                                                 {.x_offset = 0, .height = 12, .delay_seconds = 0.5f},
                                                 {.x_offset = 1, .height = 12, .delay_seconds = 1.0f}}};
  return icicles;
}

void MeiGun::NormalAttack(engine::Vec2 position, engine::Vec2 direction) {
  if (auto shot = TakeBullet(Key::BULLET_NORMAL))
    shot->OnNormalFire(position, direction, NormalBullet, _bulletLayer);
}

void MeiGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  FireSkyDrop(Icicles(), Key::BULLET_SKILL_B, position.x, direction.x, direction, SkillBBullet);
}

}  // namespace Ravok::Controller
