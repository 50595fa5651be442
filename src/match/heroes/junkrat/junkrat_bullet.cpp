/*
 * Holds the table of how each kind of shell moves, strikes and ends, and lobs the grenade on the
 * arc that its row then brings to an end.
 */
#include "match/heroes/junkrat/junkrat_bullet.h"

#include "engine/anim/skeleton_view.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const BulletRows& JunkratBullet::Rows() {
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_NORMAL,
       .contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::ArcThenEnd,
       .contact = {.end = ContactEnd::StopAnimateEnd,
                   .sound = EnumDefine::LobbySound::JINX_BOMB_EXPLOSION,
                   .end_clip = kBurst,
                   .end_seconds = kBurstSeconds}},
      {.contact = {.impact = Key::IMPACT_SKILL_B}},
  }};
  return rows;
}

void JunkratBullet::OnFireSkillA(engine::Vec2 start, engine::Vec2 end, const PropertiesBullet& record,
                                 int layer) {
  // A copy takes the fixed damage, so the gun's record, shared by all six grenades, stays as it
  // was.
  PropertiesBullet grenade = record;
  grenade.Damage = kGrenadeDamage;
  match::Arc arc = match::ArcOver(start, end, kGrenadePeak);
  Lob(arc, kGrenadeSeconds, match::ArcHeadingAt(arc, 0), grenade, layer, BULLET::SKILL_A);
  // The lob may leave the shell without a scene object, and Transform() needs one.
  if (!HasSceneObject()) return;
  if (auto* view = Transform().GetComponentInChildren<engine::SkeletonView>()) {
    engine::Skeleton& skeleton = view->GetSkeleton();
    // Track 1 is emptied so that no clip there plays over the flight loop on track 0.
    skeleton.ClearTrack(1);
    if (skeleton.GetRig() && skeleton.GetRig()->FindAnimation(kFlight))
      skeleton.SetAnimation(0, kFlight, true);
  }
}

}  // namespace Ravok::Controller
