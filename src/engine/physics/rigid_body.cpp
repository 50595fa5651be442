/*
 * Keeps a body's settings in members and passes them on to the Box2D body while one exists, so the
 * setters also work before the node enters the world. Enabling and disabling hand the component to
 * PhysicsWorld. DrawnLocalMatrix blends the poses of the last two steps for drawing and leaves the
 * node itself untouched.
 */
#include "engine/physics/rigid_body.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/physics/physics_world.h"
#include "engine/scene/node.h"
#include "engine/scene/world_pose.h"

namespace engine {

// The body pointer, teleport flag and step poses are left out, so a copy starts outside the world
// and never shares a b2Body.
RigidBody::RigidBody(const RigidBody& other)
    : Component(other),
      type_(other.type_),
      mass_(other.mass_),
      gravity_scale_(other.gravity_scale_),
      velocity_(other.velocity_),
      freeze_rotation_(other.freeze_rotation_),
      never_sleep_(other.never_sleep_),
      interpolate_(other.interpolate_) {}

void RigidBody::SetType(Type type) {
  type_ = type;
  if (!body_) return;
  body_->SetType(type == Type::Static      ? b2_staticBody
                 : type == Type::Kinematic ? b2_kinematicBody
                                           : b2_dynamicBody);
  // Box2D recomputes the mass from the shapes when the type changes, so the set mass must be
  // applied again.
  PhysicsWorld::ApplyMass(*this);
}

void RigidBody::SetMass(float mass) {
  // The floor keeps the division in AddImpulse finite.
  mass_ = std::max(mass, 1e-4f);
  if (body_) PhysicsWorld::ApplyMass(*this);
}

void RigidBody::SetGravityScale(float scale) {
  gravity_scale_ = scale;
  if (body_) {
    body_->SetGravityScale(scale);
    // Box2D does not wake a body for a new gravity scale; a sleeping one would stay hanging.
    body_->SetAwake(true);
  }
}

Vec2 RigidBody::Velocity() const {
  if (!body_) return velocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void RigidBody::SetVelocity(Vec2 velocity) {
  velocity_ = velocity;
  if (body_) {
    body_->SetLinearVelocity({velocity.x, velocity.y});
    body_->SetAwake(true);
  }
}

// Outside the world an impulse of 6 on mass 2 adds 3 to the stored velocity.
void RigidBody::AddImpulse(Vec2 impulse) {
  if (body_)
    body_->ApplyLinearImpulseToCenter({impulse.x, impulse.y}, true);
  else if (type_ == Type::Dynamic)
    velocity_ += impulse / mass_;
}

void RigidBody::SetFreezeRotation(bool freeze) {
  freeze_rotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}

void RigidBody::SetNeverSleep(bool never) {
  never_sleep_ = never;
  if (body_) body_->SetSleepingAllowed(!never);
}

void RigidBody::Teleport(Vec2 world_position) {
  GetNode().SetWorldPosition(world_position);
  teleport_ = true;
}

bool RigidBody::IsAwake() const { return body_ && body_->IsAwake(); }

void RigidBody::OnEnable() { PhysicsWorld::Current().Add(*this); }

void RigidBody::OnDisable() {
  if (body_ && PhysicsWorld::Exists()) PhysicsWorld::Current().Remove(*this);
}

Affine RigidBody::DrawnLocalMatrix(const Node& node, double step_progress) {
  const RigidBody* rigid = node.GetComponent<RigidBody>();
  if (!rigid || !rigid->interpolate_ || !rigid->body_ || rigid->type_ == Type::Static)
    return node.LocalMatrix();
  // Moved since the step (teleported, carried by a parent): shown where it is.
  if (node.WorldPosition() != rigid->synced_position_ || WorldAngle(node) != rigid->synced_angle_)
    return node.LocalMatrix();
  float t = static_cast<float>(std::clamp(step_progress, 0.0, 1.0));
  // Measured back from the current pose: from 0 to 1 at t = 0.25 gives -0.75.
  Vec2 offset = Lerp(rigid->previous_position_, rigid->current_position_, t) - rigid->current_position_;
  float turn = Lerp(rigid->previous_angle_, rigid->current_angle_, t) - rigid->current_angle_;
  Vec2 position = node.LocalPosition();
  float rotation = node.Rotation();
  if (const Node* parent = node.Parent()) {
    Affine inverse = parent->WorldMatrix().Inverse();
    // ApplyVector leaves out the parent's translation, since the offset is a difference and not a
    // point.
    position += inverse.ApplyVector(offset);
    if (parent->WorldMatrix().Determinant() < 0) turn = -turn;
  } else {
    position += offset;
  }
  return Affine::Compose(position, rotation + turn, node.Scale());
}

}  // namespace engine
