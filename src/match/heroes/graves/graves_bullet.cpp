/*
 * Launches the slug and the bull through the shared Fire, then changes how each is drawn. The
 * skeleton found when the bull is fired is kept for OnTriggerEnter, which plays the toss on a
 * second track over the looping run.
 */
#include "match/heroes/graves/graves_bullet.h"

#include <algorithm>

#include "engine/physics/contact.h"
#include "engine/scene/world_pose.h"
#include "framework/sound/lobby_sound_controller.h"

namespace Ravok::Controller {

const BulletRows& GravesBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_NORMAL,
       .contact = {.impact = Key::IMPACT_NORMAL},
       .trail_along_shot = true},
      {.contact = {.stun_type = kBind, .stun_seconds = kBindSeconds}},  // no impact: it flies on
      {},
  }};
  return rows;
}

void GravesBullet::OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                                int layer) {
  Fire(position, direction, record, layer, BULLET::SKILL_A);
  engine::SetWorldRight(Transform(), {1, 0});  // drawn level; it still flies along `direction`
}

void GravesBullet::OnFireSkillB(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                                int layer) {
  Fire(position, direction, record, layer, BULLET::SKILL_B);
  skeleton_ = Transform().GetComponentInChildren<engine::SkeletonView>(true);
  // Tracks left from an earlier run, such as an unfinished toss, must go before the charge starts.
  if (skeleton_) skeleton_->GetSkeleton().ClearTracks();
  PlayPose(skeleton_.Get(), 0, kCharge, true);
  if (auto* sound = LobbySoundController::Instance())
    sound->PlaySound(EnumDefine::LobbySound::GRAVES_RED_BULL);
}

void GravesBullet::OnTriggerEnter(const engine::Contact& contact) {
  HeroBullet::OnTriggerEnter(contact);
  // The shared contact handling above serves every kind of shot; only a bull with a skeleton goes
  // on to toss.
  if (BulletType != BULLET::SKILL_B || !skeleton_) return;
  if (std::find(kTossedBy.begin(), kTossedBy.end(), contact.OtherTag()) == kTossedBy.end()) return;
  if (auto* toss = PlayPose(skeleton_.Get(), 1, kToss, false, true))
    toss->on_complete = [skeleton = skeleton_] {
      // The callback holds its own copy of the handle and checks it, since the skeleton may be
      // gone when the toss ends. Clearing track 1 leaves the run on track 0 going.
      if (skeleton) skeleton->GetSkeleton().ClearTrack(1);
    };
}

}  // namespace Ravok::Controller
