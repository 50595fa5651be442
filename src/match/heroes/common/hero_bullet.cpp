#include "match/heroes/common/hero_bullet.h"

#include "engine/anim/skeleton_view.h"
#include "engine/physics/contact.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "framework/data/string_define.h"
#include "match/heroes/common/match_sound.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {
namespace {

constexpr int kEndTrack = 1;  // the track a bullet's own end plays on

}  // namespace

void HeroBullet::Fire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                      int layer, BULLET type) {
  BaseBullets::OnNormalFire(position, direction, record, layer);
  // Put there, not moved there: from its pool it would sweep through the map.
  if (_rigid2D) _rigid2D->Teleport(position);
  BulletType = type;
  const BulletRow& row = Row();
  if (row.flash == FlashKind::None || !row.flash_key || !Pool()) return;
  engine::Node* flash = Pool()->GetObject(*row.flash_key);
  if (!flash) return;  // still filling: no flash for this shot
  if (row.flash == FlashKind::Turned)
    SpawnFlashEffect(*flash, position, direction);
  else
    SpawnFlashEffect(*flash, position, direction, true);
}

void HeroBullet::Lob(const match::Arc& arc, engine::Vec2 aim, const PropertiesBullet& record, int layer,
                     BULLET type) {
  Fire(arc.start, aim, record, layer, type);
  arc_ = arc;
  arc_elapsed_ = 0;
  _endPosition = arc.end;
  _direct = match::StepArc(arc, 0, 0).heading;
  if (HasSceneObject()) engine::SetWorldRight(Transform(), Row().turns_on_arc ? _direct : engine::Vec2{1, 0});
}

void HeroBullet::OnUpdate() {
  switch (Row().motion) {
    case BulletMotion::Straight: NormalBulletMotion(); break;
    case BulletMotion::ArcThenOn:
    case BulletMotion::ArcThenEnd: ArcMotion(); break;
    case BulletMotion::None: break;
  }
}

void HeroBullet::ArcMotion() {
  if (!HasSceneObject()) return;
  engine::Node& object = Transform();
  float frame = static_cast<float>(engine::Clock::Current().DeltaTime());
  if (!ArcOver()) {
    match::ArcStep step = match::StepArc(arc_, arc_elapsed_, frame);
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
  BaseBullets::OnTriggerEnter(contact);
  const ContactRule& rule = Row().contact;
  if (!rule.only_tag.empty() && contact.OtherTag() != rule.only_tag) return;
  if (rule.stun_seconds > 0 && contact.OtherTag() == StringDefine::TAG::ENEMY)
    if (auto* relay = contact.OtherComponent<CollisionEvents>())
      relay->StunOffline(rule.stun_type, rule.stun_seconds);
  if (rule.end == ContactEnd::StopAnimateEnd) {
    if (rule.sound) PlayMatchSound(*rule.sound);
    StopAnimateEnd(rule.animation);
    return;
  }
  if (!rule.impact || !Pool()) return;
  engine::Node* impact = Pool()->GetObject(*rule.impact);
  if (!impact) return;
  SpawnImpactEffect(*impact);
  if (rule.sound) PlayMatchSound(*rule.sound);
  if (rule.end == ContactEnd::ImpactAndEnd) ShutDown();
}

void HeroBullet::StopAnimateEnd(std::string_view animation) {
  // Its row is now the idle one: it stays put and a contact only hurts.
  BulletType = BULLET::NONE;
  if (_rigid2D) _rigid2D->SetVelocity({});
  _speed = 0;
  engine::SkeletonView* view =
      HasSceneObject() ? Transform().GetComponentInChildren<engine::SkeletonView>() : nullptr;
  engine::Skeleton* skeleton = view ? &view->GetSkeleton() : nullptr;
  if (!skeleton || !skeleton->GetRig() || !skeleton->GetRig()->FindAnimation(animation)) {
    ShutDown();  // nothing to play: it ends at once
    return;
  }
  engine::Handle<engine::SkeletonView> held(view);
  skeleton->AddAnimation(kEndTrack, animation, false).on_complete = [this, life = Life(), held] {
    if (life.expired() || IsDestroyed()) return;
    if (held) held->GetSkeleton().ClearTrack(kEndTrack);
    ShutDown();
  };
}

void HeroBullet::OnDestroyed() {
  life_.reset();  // its timed work ends with it
  if (_collision) _collision->ClearListener();
  PooledBullets::OnDestroyed();
}

}  // namespace Ravok::Controller
