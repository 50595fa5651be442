/*
 * Keeps a collider's settings in step with its Box2D fixture. Enabling asks PhysicsWorld to add
 * the collider and disabling takes it out again. Trigger and friction changes reach a live fixture
 * at once, while an offset waits for the world to compare shapes at its next push.
 */
#include "engine/physics/collider.h"

#include <box2d/box2d.h>

#include <atomic>

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Atomic, so colliders made on different threads still get different serials.
uint64_t NextSerial() {
  static std::atomic<uint64_t> next{1};
  return next++;
}

}  // namespace

Collider::Collider() : serial_(NextSerial()) {}

// A copy is a new collider: later in creation order, out of the world.
Collider::Collider(const Collider& other)
    : Component(other),
      serial_(NextSerial()),
      trigger_(other.trigger_),
      one_way_(other.one_way_),
      friction_(other.friction_),
      offset_(other.offset_) {}

void Collider::SetTrigger(bool trigger) {
  if (trigger_ == trigger) return;
  trigger_ = trigger;
  if (!fixture_) return;
  // The fixture changes first, because Retyped reads its sensor flag to find the contacts whose
  // kind changed.
  fixture_->SetSensor(trigger);
  PhysicsWorld::Current().Retyped(*this);
}

void Collider::SetFriction(float friction) {
  friction_ = friction;
  if (fixture_) fixture_->SetFriction(friction);
}

RigidBody* Collider::AttachedBody() const {
  return HasNode() ? GetNode().GetComponentInParent<RigidBody>() : nullptr;
}

Node& Collider::BodyNode() const {
  RigidBody* body = AttachedBody();
  return body ? body->GetNode() : GetNode();
}

Rect Collider::Bounds() const {
  if (!fixture_) return {};
  b2AABB box;
  const b2Shape* shape = fixture_->GetShape();
  shape->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
  if (shape->GetType() == b2Shape::e_polygon) {
    // Without the thin skin Box2D keeps around polygons: a box reads its own size.
    b2Vec2 skin(shape->m_radius, shape->m_radius);
    box.lowerBound += skin;
    box.upperBound -= skin;
  }
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

void Collider::OnEnable() { PhysicsWorld::Current().Add(*this); }

void Collider::OnDisable() {
  // Exists is asked first, since Current would make a new world if the old one had already gone.
  if (fixture_ && PhysicsWorld::Exists()) PhysicsWorld::Current().Remove(*this);
}

// Does nothing more when OnDisable has already cleared the fixture.
void Collider::OnDestroy() { OnDisable(); }

}  // namespace engine
