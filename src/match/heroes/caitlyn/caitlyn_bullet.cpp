/*
 * One bullet class covers the normal shot, the rocket and the ward, told apart by BulletType and a
 * table of rows handed to HeroBullet. The rocket goes through the base class's Fire, while the
 * ward is set up by hand and then lives on its own clocks in OnUpdate. Both use the same template,
 * whose children are feet, skeleton and ring, so each of the two entry points sets the parts the
 * other one leaves different.
 */
#include "match/heroes/caitlyn/caitlyn_bullet.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/clock.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/scene/world_pose.h"
#include "framework/sound/lobby_sound_controller.h"
#include "match/heroes/common/range_arrow.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {

const BulletRows& CaitlynBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.flash = FlashKind::Rotating,
       .flash_key = Key::FLASH_NORMAL,
       .contact = {.end = ContactEnd::End},
       .removal_impact = Key::IMPACT_NORMAL,
       .trail_along_shot = true},
      {.contact = {.end = ContactEnd::End}, .removal_impact = Key::IMPACT_SKILL_A},
      {.motion = BulletMotion::Fall},  // the ward drops and stands; it ignores contacts
  }};
  return rows;
}

void CaitlynBullet::SetFeet(bool standing, int layer) {
  // The child count is checked before the child is taken, here and in the two helpers below, so a
  // template with fewer children just lacks that part.
  if (!HasSceneObject() || Transform().ChildCount() < 1) return;
  engine::Node& feet = Transform().Child(0);
  feet.SetLayer(layer);
  feet.SetActive(standing);
}

engine::SkeletonView* CaitlynBullet::Look() const {
  if (!HasSceneObject() || Transform().ChildCount() < 2) return nullptr;
  return Transform().Child(1).GetComponent<engine::SkeletonView>();
}

// A range of twice kLength gives scale 2; the rocket passes 0, which shrinks the ring to nothing.
void CaitlynBullet::ScaleRing(float range) {
  if (HasSceneObject() && Transform().ChildCount() > 2)
    Transform().Child(2).SetScale(range / RangeArrow::kLength);
}

void CaitlynBullet::OnFireSkillA(engine::Vec2 position, engine::Vec2 direction,
                                 const PropertiesBullet& record, int layer) {
  // Undoes what a ward sets on the body: with gravity left on the rocket would sink off its line,
  // and with rotation frozen the body could not turn. The ward's glow on track 1 is cleared below
  // for the same reason.
  if (_rigid2D) {
    _rigid2D->SetGravityScale(0);
    _rigid2D->SetFreezeRotation(false);
  }
  if (engine::SkeletonView* look = Look()) {
    PlayPose(look, 0, kRocket, true);
    look->GetSkeleton().ClearTrack(1);
  }
  SetFeet(false, layer);
  Fire(position, direction, record, layer, BULLET::SKILL_A);
  ScaleRing(0);
}

// Fire is not called here, so position, layer and BulletType are set directly. The body is
// teleported along with the node and its velocity zeroed, so the ward starts its drop from rest.
void CaitlynBullet::OnFireSkillB(engine::Vec2 position, const PropertiesBullet& record, int layer) {
  engine::Node& object = Transform();
  object.SetWorldPosition(position);
  engine::SetWorldRight(object, {1, 0});
  object.SetLayer(layer);
  SetFeet(true, layer);
  if (_rigid2D) {
    _rigid2D->Teleport(position);
    _rigid2D->SetVelocity({});
    _rigid2D->SetGravityScale(1);  // it drops onto the platform below and stands
    _rigid2D->SetFreezeRotation(true);
  }
  if (engine::SkeletonView* look = Look()) {
    PlayPose(look, 0, kWardLanding, true);
    look->GetSkeleton().ClearTrack(1);
    PlayPose(look, 1, kWardGlow, true, true, kGlowAfter);
  }
  BulletType = BULLET::SKILL_B;
  ScaleRing(record.Distance);
  if (auto* sound = LobbySoundController::Instance())
    sound->PlaySound(EnumDefine::LobbySound::CAITLYN_HOI_MAU);
  engine::Scene* scene = engine::Runtime::Exists() ? engine::Runtime::Current().ActiveScene() : nullptr;
  // This overwrites offline_, so a SetOffline call has to come after the ward is set down.
  offline_ = scene && scene->Name() == kOfflineScene;
  range_ = record.Distance;
}

void CaitlynBullet::OnUpdate() {
  // A zero direction has no angle, so the rocket then keeps the one it has.
  if (BulletType == BULLET::SKILL_A && HasSceneObject() && (_direct.x != 0 || _direct.y != 0))
    engine::SetWorldRight(Transform(), _direct);
  HeroBullet::OnUpdate();  // a ward that falls past the floor ends quietly
  // Checked after the base update, which may just have ended the ward.
  if (BulletType != BULLET::SKILL_B || IsDestroyed()) return;
  float frame = engine::Clock::Current().DeltaTime();
  age_ += frame;
  if (age_ > kWardSeconds) {
    ShutDown();
    return;
  }
  if (!offline_) return;
  heal_clock_ += frame;
  // The clock must pass kHealEvery, not just reach it: at 0.25 s a frame it reads 1 on the fourth
  // frame and heals on the fifth, at 1.25 s. The remainder is dropped, so heals are never closer
  // together than kHealEvery.
  if (heal_clock_ <= kHealEvery) return;
  heal_clock_ = 0;
  Heal();
}

void CaitlynBullet::Heal() {
  if (!HasSceneObject() || !engine::PhysicsWorld::Exists()) return;
  engine::Collider* found =
      engine::PhysicsWorld::Current().OverlapCircle(Transform().WorldPosition(), range_, kHealMask);
  if (!found) return;
  auto* relay = found->GetNode().GetComponent<CollisionEvents>();
  // The relay may sit on the collider's own node or on the node of the body it belongs to.
  if (!relay) relay = found->BodyNode().GetComponent<CollisionEvents>();
  if (relay) relay->TakeDame(-kHeal);
}

void CaitlynBullet::OnTriggerEnter(const engine::Contact& contact) {
  if (BulletType == BULLET::SKILL_B) return;
  HeroBullet::OnTriggerEnter(contact);
}

}  // namespace Ravok::Controller
