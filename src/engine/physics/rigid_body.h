#pragma once
// Puts its node into the physics world: the colliders on the node and below
// it (up to the next body) move with it. Writing the node's transform moves
// the body at the next step (and wakes it); after each step the body's pose
// is written back to a dynamic or kinematic node. Drawing shows moving bodies
// between the last two steps, so motion is smooth at any frame rate while the
// game reads and writes the stepped pose: also for a body walked by writing
// its position once a step. A written move longer than a step can travel (2
// units) or turning more than 90 degrees, or Teleport, is drawn at once.
//
// Mass is set directly (default 1) and does not depend on the size of the
// shapes. A kinematic body is not pushed and ignores gravity; its triggers
// still meet static shapes and other kinematic bodies. Type, gravity scale
// and mass may change at any time. Disabling the component takes the body
// and its colliders out of the world (and its queries) until enabled again.
#include "engine/scene/component.h"
#include "engine/scene/math.h"

class b2Body;

namespace engine {

class Node;
class PhysicsWorld;

class RigidBody : public Component {
 public:
  QC_COMPONENT(RigidBody)
  enum class Type { Static, Kinematic, Dynamic };

  RigidBody() = default;
  RigidBody(const RigidBody& other);

  Type GetType() const { return type_; }
  void SetType(Type type);
  float Mass() const { return mass_; }  // kilograms
  void SetMass(float mass);
  float GravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale);
  Vec2 Velocity() const;  // units a second
  void SetVelocity(Vec2 velocity);
  // Changes the velocity at once by impulse / mass.
  void AddImpulse(Vec2 impulse);
  bool FreezeRotation() const { return freeze_rotation_; }
  void SetFreezeRotation(bool freeze);
  // A body that never sleeps keeps reporting contacts while at rest.
  bool NeverSleep() const { return never_sleep_; }
  void SetNeverSleep(bool never);
  bool IsAwake() const;
  // Whether drawing shows the body between steps (default on).
  bool Interpolates() const { return interpolate_; }
  void SetInterpolates(bool interpolate) { interpolate_ = interpolate; }
  bool InWorld() const { return body_ != nullptr; }
  // Puts the node at a world position that drawing shows at once, however
  // near: a respawn, not a walk.
  void Teleport(Vec2 world_position);

  // The local matrix to draw `node` with: between the last two steps when it
  // carries a moving body that nothing has moved since, else its own.
  static Affine DrawnLocalMatrix(const Node& node, double step_progress);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class Collider;
  Type type_ = Type::Dynamic;
  float mass_ = 1;
  float gravity_scale_ = 1;
  Vec2 velocity_;  // kept while out of the world
  bool freeze_rotation_ = false;
  bool never_sleep_ = false;
  bool interpolate_ = true;
  bool teleport_ = false;   // the next push snaps drawing to the written pose
  b2Body* body_ = nullptr;  // owned by the Box2D world
  // The pose at the start and end of the last step, and the node's world
  // pose as written back: when the node still has it, nothing moved it.
  Vec2 previous_position_, current_position_, synced_position_;
  float previous_angle_ = 0, current_angle_ = 0, synced_angle_ = 0;  // degrees
};

}  // namespace engine
