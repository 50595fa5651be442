/*
 * Gives the shared bullet code a table of how Mei's bullets move and end, and starts an icicle by
 * passing Drop its gravity and clip.
 */
#include "match/heroes/mei/mei_bullet.h"

#include "engine/physics/box_collider.h"

namespace Ravok::Controller {

const BulletRows& MeiBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  // Built on the first call and kept for good, so the reference the constructor hands to the base
  // stays valid.
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::None},
      {.motion = BulletMotion::Fall,
       .contact = {.end = ContactEnd::StopAnimateEnd,
                   .end_clip = "skill_02",
                   .end_seconds = kShatterSeconds}},
  }};
  return rows;
}

void MeiBullet::OnFireSkillB(engine::Vec2 position, engine::Vec2 /*direction*/,
                             const PropertiesBullet& record, int layer) {
  // A node without a box collider skips this and still drops.
  if (auto* box = Transform().GetComponent<engine::BoxCollider>()) box->SetTrigger(true);
  Drop(position, {1, 0}, record, layer, BULLET::SKILL_B, kIcicleGravity, "skill_01");
}

}  // namespace Ravok::Controller
