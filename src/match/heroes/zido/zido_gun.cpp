/*
 * Turns a cast into arrows: skill A fires its whole fan in one call, while skill B shows a flash
 * and queues its arrow for later.
 */
#include "match/heroes/zido/zido_gun.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const match::Volley& ZidoGun::Fan() {
  static const match::Volley fan{.shots = {{.turn_degrees = -10}, {.turn_degrees = 0}, {.turn_degrees = 10}}};
  return fan;
}

void ZidoGun::DoSkillA(engine::Vec2 position, engine::Vec2 direction) {
  FireVolley(Fan(), Key::BULLET_SKILL_A, position, direction, SkillABullet, BULLET::SKILL_A);
}

void ZidoGun::DoSkillB(engine::Vec2 position, engine::Vec2 direction) {
  ZidoPools* pool = ZidoPools::Instance();
  if (!pool) return;
  engine::Handle<engine::Node> flash = pool->GetObject(Key::FLASH_SKILL_B);
  if (flash) flash->SetWorldPosition(position);
  // Heading, record and layer are copied at the cast, so a change to the gun's fields during the
  // charge does not alter this arrow.
  After({{.at = kChargeSeconds,
          .act = [flash, position, heading = match::Normalised(direction), record = SkillBBullet,
                  layer = _bulletLayer] {
            if (ZidoPools* pool = ZidoPools::Instance(); pool && flash) pool->TakeOffToPool(*flash);
            Shoot(Key::BULLET_SKILL_B, position, heading, record, layer, BULLET::SKILL_B);
          }}});
}

}  // namespace Ravok::Controller
