/*
 * Runs the shot, the blast and the orb field in one class, told apart by BulletType, which picks
 * the branch in each update. Blast and field both count time in elapsed_: the blast ends at
 * blast_seconds_, which DestroyEffect records, and the field at kFieldSeconds.
 */
#include "match/heroes/zuzez/zuzez_bullet.h"

#include "engine/anim/particle_system.h"
#include "engine/physics/physics_layers.h"
#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "match/character/base_characters.h"
#include "match/heroes/common/area_query.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {

const BulletRows& ZuzezBullet::Rows() {
  using Key = EnumDefine::ObjectName;
  static const BulletRows rows = {{
      {.motion = BulletMotion::None},
      {.contact = {.impact = Key::IMPACT_NORMAL}},
      {.motion = BulletMotion::None},   // the blast: its contacts only hurt
      {.motion = BulletMotion::Orbit},  // the orbs: every touch hurts, none ends them
  }};
  return rows;
}

// The push runs from the blast's centre to the body: a blast at (1, 1) and a body at (3, 1) give
// (2, 0).
void ZuzezBullet::OnFireSkillA(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer) {
  Fire(position, direction, record, layer, BULLET::SKILL_A);
  // Only an opponent's blast throws players back; the local player's
  // knock-back is the server's to give, so its relay does nothing.
  if (layer == engine::PhysicsLayers::Global().Find(StringDefine::LAYER::BULLET_ENEMY))
    for (const AreaQuery::Found& found :
         AreaQuery{.center = position, .radius = record.Distance, .mask = BaseCharacters::kPlayerMask}.Find())
      if (found.relay) found.relay->ThrowAway(found.body->WorldPosition() - position, record.Force);
  SpawnFlashEffect(SceneObject(), position, direction);
}

// Sets kind, damage and clock by hand, since the field is not started through Fire.
void ZuzezBullet::OnAttackSkillB(int layer) {
  engine::Node& field = SceneObject();
  field.SetLayer(layer);
  for (size_t i = 0; i < field.ChildCount(); ++i) field.Child(i).SetLayer(layer);
  orbs_.Start(field);
  elapsed_ = 0;
  BulletType = BULLET::SKILL_B;
  _damage = kOrbDamage;
}

// A call for the bullet's own object only stores the blast's length, and OnUpdate ends it.
void ZuzezBullet::DestroyEffect(float seconds, engine::Node& effect) {
  if (HasSceneObject() && &effect == &SceneObject()) {
    blast_seconds_ = seconds;
    return;
  }
  HeroBullet::DestroyEffect(seconds, effect);
}

void ZuzezBullet::OnUpdate() {
  float frame = engine::Clock::Current().DeltaTime();
  switch (BulletType) {
    case BULLET::NORMAL: HeroBullet::OnUpdate(); break;
    case BULLET::SKILL_A:
      elapsed_ += frame;
      if (elapsed_ >= blast_seconds_) ShutDown();
      break;
    case BULLET::SKILL_B:
      orbs_.Step(frame);
      elapsed_ += frame;
      // The clock is tested after the step: with frames of 0.25 s the 20th update ends the field.
      if (elapsed_ >= kFieldSeconds) ShutDown();
      break;
    default: break;
  }
}

void ZuzezBullet::OnDestroyed() {
  // Kind and position are read before the base call, so the burst does not depend on what that
  // call leaves behind.
  bool field = BulletType == BULLET::SKILL_B;
  engine::Vec2 at = HasSceneObject() ? SceneObject().WorldPosition() : engine::Vec2{};
  HeroBullet::OnDestroyed();
  if (!field || !Pool()) return;
  if (engine::Node* burst = Pool()->GetObject(EnumDefine::ObjectName::IMPACT_SKILL_B)) {
    burst->SetWorldPosition(at);
    if (auto* particles = engine::ParticleSystem::Find(*burst)) {
      particles->Play();
      Pool()->ReturnAfter(particles->Duration(), *burst);
    } else {
      // Without particles there is no duration to wait for, so the burst goes back at once.
      Pool()->TakeOffToPool(*burst);
    }
  }
}

}  // namespace Ravok::Controller
