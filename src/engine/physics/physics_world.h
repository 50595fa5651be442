#pragma once
// The 2D physics of the running game. The world is made on first use and
// steps inside every fixed step of the runtime, after the components'
// FixedUpdate:
//
//   1. push: nodes moved since the last step move their bodies (and wake
//      them); shapes follow their nodes; layer changes refilter
//   2. step the simulation by Runtime::kFixedStep
//   3. pull: dynamic and kinematic bodies write their pose to their nodes
//   4. overlap pass: triggers on kinematic bodies meet static shapes and
//      other kinematic bodies, which the simulation never pairs
//   5. sweep: a body moved by writing its position meets the triggers it
//      jumped across (an enter and an exit), as triggers get no continuous
//      detection
//   6. deliver the contacts queued during the step (and by changes made
//      since), to both sides, dropping those whose receiver left the world
//      meanwhile
//
// Units are the engine's world units (metres to the simulation), seconds and
// kilograms. Which layers meet is PhysicsLayers' table; all 32 layers work.
// Moves are capped at 2 units a step (100 units a second).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Collider;
class RigidBody;

class PhysicsWorld {
 public:
  static constexpr uint32_t kAllLayers = ~0u;

  // The world of the current runtime, made and hooked into its fixed step on
  // first use; it lives as long as the runtime.
  static PhysicsWorld& Current();
  static bool Exists();
  ~PhysicsWorld();

  Vec2 Gravity() const;  // units a second squared; (0, -9.81) at first
  void SetGravity(Vec2 gravity);

  // Colliders (triggers included) whose layer is in `mask` and that overlap a
  // circle or contain a point, in creation order. Moves made since the last
  // step count.
  std::vector<Collider*> OverlapCircleAll(Vec2 center, float radius, uint32_t mask = kAllLayers);
  Collider* OverlapCircle(Vec2 center, float radius, uint32_t mask = kAllLayers);  // first or nullptr
  std::vector<Collider*> OverlapPointAll(Vec2 point, uint32_t mask = kAllLayers);
  Collider* OverlapPoint(Vec2 point, uint32_t mask = kAllLayers);

  // One step as the runtime runs it; tests may call it directly.
  void Step();
  // Pushes moved nodes to their bodies now (queries do this themselves).
  void Push();
  int BodyCount() const;

  struct Impl;

 private:
  PhysicsWorld();
  friend class Collider;
  friend class RigidBody;
  // Called by bodies and colliders as they enter, leave and change.
  void Add(RigidBody& body);
  void Remove(RigidBody& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Retyped(Collider& collider);
  static void ApplyMass(RigidBody& body);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
