/*
 * Carries a pooled bullet from its firing to its removal. The constructor routes the object's
 * contacts to the handlers, OnNormalFire stores the end point, direction and speed, and
 * NormalBulletMotion reads them at each step until the flight ends and ShutDown runs. OnNormalFire
 * must therefore come before the first motion step. The effect methods place a node and pass its
 * particles' duration to DestroyEffect, which a derived bullet overrides to take the node back.
 */
#include "match/world/base_bullets.h"

#include <cmath>
#include <stdexcept>

#include "engine/anim/particle_system.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "engine/services/log.h"
#include "match/rules/bullet_flight.h"
#include "match/world/collision_events.h"
#include "match/world/entities_mgr.h"

namespace Ravok::Controller {
namespace {

constexpr std::string_view kTag = "BaseBullets";

template <typename T>
T& Required(engine::Node& object, std::string_view what) {
  T* found = object.GetComponent<T>();
  if (!found) throw std::logic_error(fmt::format("the bullet '{}' has no {}", object.Name(), what));
  return *found;
}

}  // namespace

BaseBullets::BaseBullets(engine::Node& object)
    : BaseCtrl(object),
      _collision(&Required<CollisionListener>(object, "CollisionListener")),
      _rigid2D(&Required<engine::RigidBody>(object, "RigidBody")) {
  // Each action reaches this bullet only while it lives and is not destroyed.
  auto forward = [this,
                  alive = std::weak_ptr<bool>(alive_)](void (BaseBullets::*handler)(const engine::Contact&)) {
    // The weak pointer is tested first: once the bullet is freed, `this` dangles and IsDestroyed
    // could not be called.
    return [this, alive, handler](const engine::Contact& contact) {
      if (alive.lock() && !IsDestroyed()) (this->*handler)(contact);
    };
  };
  // The null is the collision-exit action; the listener skips an empty one.
  _collision->SetEventListener(forward(&BaseBullets::OnCollisionEnter), forward(&BaseBullets::OnTriggerEnter),
                               forward(&BaseBullets::OnTriggerExit), nullptr);
  _rigid2D->SetGravityScale(0);
}

void BaseBullets::OnNormalFire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                               int layer) {
  _beginPosition = position;
  engine::Node& object = Transform();
  object.SetWorldPosition(position);
  engine::SetWorldRight(object, direction);
  object.SetLayer(layer);
  // The flight covers exactly Distance only if `direction` is a unit vector: from (2, 0) along (1,
  // 0) with a Distance of 5 it ends at (7, 0).
  _endPosition = position + direction * record.Distance;
  _speed = record.Speed;
  _direct = direction;
  _force = record.Force;
  _damage = record.Damage;
}

void BaseBullets::OnTriggerEnter(const engine::Contact& contact) {
  const std::string& tag = contact.OtherTag();
  if (tag != "Enemy" && tag != "EnemyBoss") return;
  // A tagged body without the relay is passed over.
  if (auto* relay = contact.OtherComponent<CollisionEvents>()) relay->TakeDame(_damage);
}

void BaseBullets::ShutDown() {
  // The handle is tested because the body may be gone before the entity is.
  if (_rigid2D) _rigid2D->SetVelocity({});
  _speed = 0;
  // Without an entity world the bullet destroys itself, so its destruction hook still runs.
  if (EntitiesMgr* world = EntitiesMgr::Instance())
    world->RemoveEntity(*this);
  else
    Destroy();
}

void BaseBullets::NormalBulletMotion() {
  // Transform() throws once the object is gone, so this test comes first.
  if (!HasSceneObject()) return;
  engine::Node& object = Transform();
  match::BulletStep step = match::StepBullet(object.WorldPosition(), _endPosition, _direct, _speed,
                                             engine::Clock::Current().DeltaTime());
  // The position is written before ShutDown, since destroying the entity lets go of the scene
  // object.
  object.SetWorldPosition(step.position);
  if (step.ended) ShutDown();
}

void BaseBullets::SpawnFlashEffect(engine::Node& effect, engine::Vec2 position, engine::Vec2 direction) {
  effect.SetWorldPosition(position);
  engine::SetWorldRight(effect, direction);
  engine::ParticleSystem* particles = engine::ParticleSystem::Find(effect);
  if (!particles) {
    engine::Log::Warning(kTag, "the effect '{}' has no particles to time it by", effect.Name());
    return;
  }
  particles->Play();
  DestroyEffect(particles->Duration(), effect);
}

void BaseBullets::SpawnFlashEffect(engine::Node& effect, engine::Vec2 position, engine::Vec2 direction,
                                   bool /*along_shot*/) {
  effect.SetWorldPosition(position);
  auto* particles = effect.GetComponent<engine::ParticleSystem>();
  if (!particles) return;
  // Negating y makes the angle grow clockwise, in radians: direction (1, 0) gives 0 and (0, 1)
  // gives -pi/2.
  particles->SetStartRotation(std::atan2(-direction.y, direction.x));
  particles->Restart();
  DestroyEffect(particles->Duration(), effect);
}

void BaseBullets::SpawnImpactEffect(engine::Node& impact) {
  // With the bullet's object gone, the impact plays wherever it already stands.
  if (HasSceneObject()) impact.SetWorldPosition(Transform().WorldPosition());
  engine::ParticleSystem* particles = impact.GetComponent<engine::ParticleSystem>();
  if (particles)
    particles->Play();
  else
    particles = engine::ParticleSystem::Find(impact);
  if (!particles) {
    engine::Log::Warning(kTag, "the impact '{}' has no particles to time it by", impact.Name());
    return;
  }
  DestroyEffect(particles->Duration(), impact);
}

}  // namespace Ravok::Controller
