/*
 * Plans his shots as volleys: the normal attack fires its pair directly, while a wave is sent
 * through DoSkillB one angle at a time.
 */
#include "match/heroes/lucian/lucian_gun.h"

#include <array>

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const match::Volley& LucianGun::DoubleShot() {
  static const match::Volley twice{.shots = {{}, {.delay_seconds = static_cast<float>(kSecondShot)}}};
  return twice;
}

const match::Volley& LucianGun::Wave(int wave) {
  static const std::array<match::Volley, kWaves> waves = [] {
    std::array<match::Volley, kWaves> made;
    for (int w = 1; w <= kWaves; ++w) {
      made[w - 1].absolute = true;
      // Wave 1 starts at 25 degrees, wave 2 at 50 and wave 3 at 75, so each star is turned 25
      // degrees from the one before.
      for (int j = 0; j < 6; ++j)
        made[w - 1].shots.push_back(
            {.turn_degrees = static_cast<float>(60 * j + 25 * w), .offset = kWaveRise});
    }
    return made;
  }();
  // Waves count from 1, and wave 4 would give wave 1 again.
  return waves[(wave - 1) % kWaves];
}

void LucianGun::NormalAttack(engine::Vec2 position, engine::Vec2 direction) {
  FireVolley(DoubleShot(), Key::BULLET_NORMAL, position, direction, NormalBullet, BULLET::NORMAL);
}

void LucianGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  const float degrees = direction.x;
  Shoot(Key::BULLET_NORMAL, position + kWaveRise, match::Turned({1, 0}, degrees), SkillBBullet, _bulletLayer,
        BULLET::NORMAL);
}

void LucianGun::FireWave(BaseGuns& gun, int wave, engine::Vec2 position) {
  // The plan's offset is not passed on, because DoSkillB adds the same rise itself.
  for (const match::VolleyShot& shot : Wave(wave).shots)
    gun.DoSkillB(position, {shot.turn_degrees, shot.turn_degrees});
}

}  // namespace Ravok::Controller
