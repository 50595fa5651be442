/*
 * Drives a bullet from the row its type selects. Fire, Drop and Lob run the base firing step and
 * then set up what the row's motion needs; OnUpdate advances that motion, and OnTriggerEnter
 * applies the contact rule. A contact may end the bullet, let it fly on, or stop it through Stop,
 * which leaves a timer or a clip to end it later. The `stopped_` flag ties these together, and the
 * `life_` token keeps such delayed work from touching a destroyed bullet.
 */
#include "match/heroes/common/hero_bullet.h"

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/anim/skeleton_view.h"
#include "engine/physics/contact.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "framework/data/string_define.h"
#include "match/heroes/common/match_sound.h"
#include "match/rules/sky_drop.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {

namespace {
// The map's lid keeps the heroes in from above; whatever falls from the sky
// starts above it and passes it.
constexpr std::string_view kMapLid = "lid";
}  // namespace

// Empty slots are skipped, and a rule with no tag set takes every body. With only "Enemy" set,
// "Enemy" passes and any other tag is refused.
bool ContactRule::Takes(std::string_view tag) const {
  bool filtered = false;
  for (std::string_view only : only_tags) {
    if (only.empty()) continue;
    if (only == tag) return true;
    filtered = true;
  }
  return !filtered;
}

void HeroBullet::Fire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                      int layer, BULLET type) {
  BaseBullets::OnNormalFire(position, direction, record, layer);
  // Put there, not moved there: from its pool it would sweep through the map.
  if (_rigid2D) _rigid2D->Teleport(position);
  // Row() looks the row up by BulletType, so the type must be set before the row is read.
  BulletType = type;
  const BulletRow& row = Row();
  if (row.trail_along_shot)
    if (auto* trail = Transform().GetComponent<engine::ParticleSystem>()) {
      // The angle is in radians with y negated: a shot straight up, (0, 1), gives minus half pi.
      trail->SetStartRotation(std::atan2(-direction.y, direction.x));
      trail->Restart();
    }
  if (row.flash == FlashKind::None || !row.flash_key || !Pool()) return;
  engine::Node* flash = Pool()->GetObject(*row.flash_key);
  if (!flash) return;  // still filling: no flash for this shot
  if (row.flash == FlashKind::Turned)
    SpawnFlashEffect(*flash, position, direction);
  else
    SpawnFlashEffect(*flash, position, direction, true);
}

void HeroBullet::Drop(engine::Vec2 position, engine::Vec2 pointing, const PropertiesBullet& record, int layer,
                      BULLET type, float gravity, std::string_view fall_clip) {
  BaseBullets::OnNormalFire(position, pointing, record, layer);
  // The base step took the whole record, so the speed is cleared after it, leaving gravity as the
  // only thing that moves the bullet.
  _speed = 0;
  if (_rigid2D) {
    _rigid2D->Teleport(position);
    _rigid2D->SetVelocity({});
    _rigid2D->SetGravityScale(gravity);
  }
  BulletType = type;
  if (auto* skeleton = Transform().GetComponentInChildren<engine::SkeletonView>()) {
    engine::Skeleton& tracks = skeleton->GetSkeleton();
    if (!fall_clip.empty()) tracks.SetAnimation(0, fall_clip, true);
    // Stop queues its end clip on track 1, and a reused skeleton may still hold one that would
    // play over the fall.
    if (tracks.TrackCount() > 1) tracks.ClearTrack(1);
  }
}

void HeroBullet::Lob(const match::Arc& arc, float seconds, engine::Vec2 aim, const PropertiesBullet& record,
                     int layer, BULLET type) {
  // Fire comes first because it places the bullet and sets the base's heading from `aim`; the
  // lines below then replace heading and end point with the arc's own.
  Fire(arc.start, aim, record, layer, type);
  stopped_ = false;
  arc_ = arc;
  arc_seconds_ = seconds;
  arc_elapsed_ = 0;
  _endPosition = arc.end;
  _direct = match::ArcHeadingAt(arc, 0);
  if (HasSceneObject()) engine::SetWorldRight(Transform(), Row().turns_on_arc ? _direct : engine::Vec2{1, 0});
}

void HeroBullet::OnUpdate() {
  switch (Row().motion) {
    case BulletMotion::None: break;
    case BulletMotion::Straight: NormalBulletMotion(); break;
    case BulletMotion::Fall:
      // Whatever falls past the floor has missed everything: it ends quietly.
      if (!stopped_ && HasSceneObject() && Transform().WorldPosition().y < match::kFallFloor) ShutDown();
      break;
    case BulletMotion::Orbit:
    case BulletMotion::Roll:
    case BulletMotion::Tether: break;  // the hero's own bullet steps these
    case BulletMotion::ArcThenOn:
    case BulletMotion::ArcThenEnd:
      if (!stopped_) ArcMotion();
      break;
  }
}

void HeroBullet::ArcMotion() {
  if (!HasSceneObject()) return;
  engine::Node& object = Transform();
  float frame = static_cast<float>(engine::Clock::Current().DeltaTime());
  // The frame that completes the arc only places the bullet; flying on or ending begins with the
  // next update. For a 0.5 second arc at 0.2 seconds a frame, the third update finishes the arc
  // and the fourth acts on it. An arc of 0 seconds is done from the start.
  if (!ArcDone()) {
    match::ArcStep step = match::StepArc(arc_, arc_seconds_, arc_elapsed_, frame);
    arc_elapsed_ = step.elapsed;
    _direct = step.heading;
    object.SetWorldPosition(step.position);
    if (Row().turns_on_arc) engine::SetWorldRight(object, step.heading);
    return;
  }
  if (Row().motion == BulletMotion::ArcThenEnd) {
    ShutDown();
    return;
  }
  engine::Vec2 at = object.WorldPosition() + _direct * (_speed * frame);
  object.SetWorldPosition(at);
  if (at.y < kLobFloorY) ShutDown();
}

void HeroBullet::OnTriggerEnter(const engine::Contact& contact) {
  // Tested before the base call, so a falling bullet passes the lid without even the damage step.
  if (Row().motion == BulletMotion::Fall && contact.OtherNode().Name() == kMapLid) return;
  BaseBullets::OnTriggerEnter(contact);
  const ContactRule& rule = Row().contact;
  if (!rule.Takes(contact.OtherTag())) return;
  if (rule.stun_seconds > 0 && contact.OtherTag() == StringDefine::TAG::ENEMY)
    if (auto* relay = contact.OtherComponent<CollisionEvents>())
      relay->StunOffline(rule.stun_type, rule.stun_seconds);
  if (rule.end == ContactEnd::StopAnimateEnd) {
    // Later contacts have had their damage step above, but must not play the clip or start the end
    // a second time.
    if (!stopped_) Stop(rule);
    return;
  }
  if (rule.end == ContactEnd::End) {
    if (rule.sound) PlayMatchSound(*rule.sound);
    ShutDown();
    return;
  }
  if (!rule.impact || !Pool()) return;
  engine::Node* impact = Pool()->GetObject(*rule.impact);
  if (!impact) return;  // still filling: no impact, so no sound, and it flies on
  SpawnImpactEffect(*impact);
  if (rule.sound) PlayMatchSound(*rule.sound);
  if (rule.end == ContactEnd::ImpactAndEnd) ShutDown();
}

void HeroBullet::Stop(const ContactRule& rule) {
  // Set first, this halts the fall check and the arc in OnUpdate and turns away later contacts.
  // Straight motion does not look at the flag, so the speed is zeroed below as well.
  stopped_ = true;
  if (_rigid2D) {
    _rigid2D->SetGravityScale(0);
    _rigid2D->SetVelocity({});
  }
  _speed = 0;
  auto* skeleton = Transform().GetComponentInChildren<engine::SkeletonView>(true);
  engine::Skeleton::TrackEntry* clip =
      rule.end_clip.empty() ? nullptr : PlayPose(skeleton, 1, rule.end_clip, false, true);
  if (rule.impact && Pool())
    if (engine::Node* impact = Pool()->GetObject(*rule.impact)) SpawnImpactEffect(*impact);
  if (rule.sound) PlayMatchSound(*rule.sound);
  // With this set `end_seconds` is not used: the clip's completion is the only end started here.
  if (rule.ends_with_clip) {
    if (!clip) return ShutDown();  // nothing to play: over at once
    // Run from the skeleton's own update, which lets it clear its track and
    // end this bullet; a bullet already gone is left alone.
    clip->on_complete = [this, life = std::weak_ptr<bool>(life_),
                         view = engine::Handle<engine::SkeletonView>(skeleton)] {
      if (view) view->GetSkeleton().ClearTrack(1);
      if (life.lock() && !IsDestroyed()) ShutDown();
    };
    return;
  }
  // The end goes through the entity world, once: the object comes back with
  // the bullet's removal, and a bullet already gone is left alone.
  if (!Pool()) return ShutDown();
  Pool()->CallAfter(rule.end_seconds, [this, life = std::weak_ptr<bool>(life_)] {
    // The token is tested before IsDestroyed, because that call goes through `this`, which may be
    // gone by the time the pool runs the callback.
    if (life.lock() && !IsDestroyed()) ShutDown();
  });
}

engine::Skeleton::TrackEntry* HeroBullet::PlayPose(engine::SkeletonView* skeleton, int track,
                                                   std::string_view name, bool loop, bool queued,
                                                   float delay) {
  if (!skeleton) return nullptr;
  engine::Skeleton& pose = skeleton->GetSkeleton();
  // The name is looked up first, so a missing clip comes back as null, which Stop takes as nothing
  // to wait for. `delay` matters only for a queued clip.
  if (!pose.GetRig() || !pose.GetRig()->FindAnimation(name)) return nullptr;
  return queued ? &pose.AddAnimation(track, name, loop, delay) : &pose.SetAnimation(track, name, loop);
}

void HeroBullet::OnDestroyed() {
  life_.reset();  // its timed work ends with it
  if (_collision) _collision->ClearListener();
  // The impact needs the bullet's position, so it is spawned before the base hook hands the object
  // back to the pool.
  if (const auto& key = Row().removal_impact; key && Pool() && HasSceneObject())
    if (engine::Node* impact = Pool()->GetObject(*key)) SpawnImpactEffect(*impact);
  PooledBullets::OnDestroyed();
}

}  // namespace Ravok::Controller
