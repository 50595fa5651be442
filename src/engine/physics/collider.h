#pragma once
// Base of the shapes that take part in physics. A collider belongs to the
// nearest RigidBody on its node or above it; without one it is a static
// shape of its own (map platforms). Its node's layer picks its row of the
// layer matrix, and a layer change applies at the next step. The shape
// follows the node: moving, turning or scaling a child collider against its
// body moves the shape with it, without ending its contacts. Re-parented
// under another body, it joins that body at the next step, with fresh
// contacts.
//
// Sizes and offsets are in the node's local units. Disabling the collider or
// deactivating its node takes it out of the world: the other sides get their
// exits after the next step, and events still queued for it are dropped.
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

class b2Fixture;

namespace engine {

class Node;
class PhysicsWorld;
class RigidBody;

class Collider : public Component {
 public:
  Collider();
  Collider(const Collider& other);

  // A trigger reports overlaps and does not push. Switching a touching
  // collider reports the exit of the old kind and the enter of the new one.
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  Vec2 Offset() const { return offset_; }
  void SetOffset(Vec2 offset) { offset_ = offset; }
  // A one-way ("soft") platform: solid only for what lands on it from above
  // along its up axis; what meets it otherwise passes through for the rest
  // of that contact.
  bool IsOneWay() const { return one_way_; }
  void SetOneWay(bool one_way) { one_way_ = one_way; }
  float Friction() const { return friction_; }
  void SetFriction(float friction);

  // The body it belongs to, or nullptr for a static shape of its own.
  RigidBody* AttachedBody() const;
  // Where its contacts are reported: the body's node, or its own.
  Node& BodyNode() const;
  // The world bounding box of the shape as last placed (zero when out of the world).
  Rect Bounds() const;
  bool InWorld() const { return fixture_ != nullptr; }
  // Creation order, which queries sort by.
  uint64_t Serial() const { return serial_; }
  // Bumped whenever the collider leaves the world; queued events carry it.
  uint32_t Generation() const { return generation_; }

  // The shape in the node's local units: a circle (one point and a radius)
  // or a convex polygon (3 to 8 points).
  struct Shape {
    std::vector<Vec2> points;
    float radius = 0;  // > 0: a circle around points[0]
  };
  virtual Shape LocalShape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class PhysicsWorld;
  friend class RigidBody;
  uint64_t serial_;
  uint32_t generation_ = 0;
  bool trigger_ = false;
  bool one_way_ = false;
  float friction_ = 0;
  Vec2 offset_;
  b2Fixture* fixture_ = nullptr;      // owned by the Box2D world
  RigidBody* body_ = nullptr;         // set while in the world; nullptr: its own static body
  int applied_layer_ = -1;            // the layer the filter last saw
  std::vector<float> applied_shape_;  // body-space shape last given to the fixture
};

}  // namespace engine
