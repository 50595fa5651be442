/*
 * Fills in only the plain shot's row, with its spinning flash and impact; the others have no
 * motion, as his gun fires every bullet as BULLET::NORMAL.
 */
#include "match/heroes/lucian/lucian_bullet.h"

namespace Ravok::Controller {

const BulletRows& LucianBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_NORMAL,
       .contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::None},
      {.motion = BulletMotion::None},
  }};
  return rows;
}

}  // namespace Ravok::Controller
