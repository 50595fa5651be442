/*
 * Describes Zido's arrows in one table that the shared bullet code reads.
 */
#include "match/heroes/zido/zido_bullet.h"

namespace Ravok::Controller {

const BulletRows& ZidoBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  // Fields left out keep their defaults; only the last row names a stun, and only the normal
  // arrow's a flash.
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Turned, .flash_key = Key::FLASH_NORMAL, .contact = {.impact = Key::IMPACT_NORMAL}},
      {.contact = {.impact = Key::IMPACT_SKILL_A}},
      {.contact = {.impact = Key::IMPACT_SKILL_B, .stun_type = kFreeze, .stun_seconds = kFreezeSeconds}},
  }};
  return rows;
}

}  // namespace Ravok::Controller
