/*
 * Supplies the table of motion, flash and contact settings that DvaBullet's constructor hands to
 * its base.
 */
#include "match/heroes/dva/dva_bullet.h"

namespace Ravok::Controller {

const BulletRows& DvaBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  // Built on the first call and shared by all her bullets.
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Turned, .flash_key = Key::FLASH_NORMAL, .contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::None},
      {.motion = BulletMotion::Fall,
       .contact = {.impact = Key::IMPACT_SKILL_B, .sound = EnumDefine::LobbySound::JINX_BOMB_EXPLOSION}},
  }};
  return rows;
}

}  // namespace Ravok::Controller
