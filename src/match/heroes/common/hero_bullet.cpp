#include "match/heroes/common/hero_bullet.h"

#include <cmath>

#include "engine/anim/particle_system.h"
#include "engine/physics/contact.h"
#include "framework/data/string_define.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {

void HeroBullet::Fire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                      int layer, BULLET type) {
  BaseBullets::OnNormalFire(position, direction, record, layer);
  // Put there, not moved there: from its pool it would sweep through the map.
  if (_rigid2D) _rigid2D->Teleport(position);
  BulletType = type;
  const BulletRow& row = Row();
  if (row.trail_along_shot)
    if (auto* trail = Transform().GetComponent<engine::ParticleSystem>()) {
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

void HeroBullet::OnUpdate() {
  if (Row().motion == BulletMotion::Straight) NormalBulletMotion();
}

void HeroBullet::OnTriggerEnter(const engine::Contact& contact) {
  BaseBullets::OnTriggerEnter(contact);
  const ContactRule& rule = Row().contact;
  if (!rule.only_tag.empty() && contact.OtherTag() != rule.only_tag) return;
  if (rule.stun_seconds > 0 && contact.OtherTag() == StringDefine::TAG::ENEMY)
    if (auto* relay = contact.OtherComponent<CollisionEvents>())
      relay->StunOffline(rule.stun_type, rule.stun_seconds);
  if (rule.end == ContactEnd::End) {
    ShutDown();
    return;
  }
  if (!rule.impact || !Pool()) return;
  engine::Node* impact = Pool()->GetObject(*rule.impact);
  if (!impact) return;
  SpawnImpactEffect(*impact);
  if (rule.end == ContactEnd::ImpactAndEnd) ShutDown();
}

engine::Skeleton::TrackEntry* HeroBullet::PlayPose(engine::SkeletonView* skeleton, int track,
                                                   std::string_view name, bool loop, bool queued,
                                                   float delay) {
  if (!skeleton) return nullptr;
  engine::Skeleton& pose = skeleton->GetSkeleton();
  if (!pose.GetRig() || !pose.GetRig()->FindAnimation(name)) return nullptr;
  return queued ? &pose.AddAnimation(track, name, loop, delay) : &pose.SetAnimation(track, name, loop);
}

void HeroBullet::OnDestroyed() {
  if (_collision) _collision->ClearListener();
  if (const auto& key = Row().removal_impact; key && Pool() && HasSceneObject())
    if (engine::Node* impact = Pool()->GetObject(*key)) SpawnImpactEffect(*impact);
  PooledBullets::OnDestroyed();
}

}  // namespace Ravok::Controller
