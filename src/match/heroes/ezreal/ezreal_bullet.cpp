/*
 * Supplies the settings EzrealBullet hands to its base: three bolts, each with its own flash and
 * impact.
 */
#include "match/heroes/ezreal/ezreal_bullet.h"

#include "framework/data/string_define.h"

namespace Ravok::Controller {

const BulletRows& EzrealBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  // The bolts leave the motion at its default, unlike the first entry, which names None. Only the
  // last row limits its contact by tag.
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_NORMAL,
       .contact = {.impact = Key::IMPACT_NORMAL}},
      {.flash = FlashKind::Turned,
       .flash_key = Key::FLASH_SKILL_A,
       .contact = {.impact = Key::IMPACT_SKILL_A}},
      {.flash = FlashKind::Turned,
       .flash_key = Key::FLASH_SKILL_B,
       .contact = {.impact = Key::IMPACT_SKILL_B, .only_tags = {StringDefine::TAG::MY_PLAYER}}},
  }};
  return rows;
}

}  // namespace Ravok::Controller
