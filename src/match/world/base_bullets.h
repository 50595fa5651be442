#pragma once
// A bullet: an entity on a pooled object of its hero's pool. A firing step
// places and aims it, its per-frame hook moves it (NormalBulletMotion), its
// contact relay reports what it meets, and ShutDown ends it: the entity
// world removes it, and the hero bullet's destruction hook hands its object
// back to the pool. Muzzle flashes and impacts are pooled effects placed and
// played here and taken back by the hero bullet's DestroyEffect.
//
// In an online match bullets only show: nothing they reach takes damage,
// the server decides every hit. Offline, a bullet that enters a body tagged
// "Enemy" or "EnemyBoss" with a hit relay deals its damage and flies on.
//
// The object must carry a CollisionListener and a RigidBody (gravity 0).
#include <cstdint>
#include <memory>

#include "engine/physics/contact.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "match/world/base_ctrl.h"
#include "match/world/collision_listener.h"
#include "protocol/match/match_records.h"

namespace Ravok::Controller {

class BaseBullets : public BaseCtrl {
 public:
  enum class BULLET : uint8_t { NONE = 0, NORMAL = 1, SKILL_A = 2, SKILL_B = 3 };

  // Binds the object's contact relay to this bullet's handlers; throws for
  // an object without a relay or a body.
  explicit BaseBullets(engine::Node& object);

  // Puts the bullet at `position`, its right axis along `direction`, on
  // `layer`; its flight ends `record.Distance` further on.
  virtual void OnNormalFire(engine::Vec2 position, engine::Vec2 direction, const PropertiesBullet& record,
                            int layer);
  virtual void OnTriggerEnter(const engine::Contact& contact);
  virtual void OnTriggerExit(const engine::Contact& /*contact*/) {}
  virtual void OnCollisionEnter(const engine::Contact& /*contact*/) {}
  // Stops it and removes it from the entity world.
  virtual void ShutDown();
  // Takes an effect back after `seconds`. The base keeps it out; each hero
  // bullet hands it to its pool's ReturnAfter.
  virtual void DestroyEffect(float /*seconds*/, engine::Node& /*effect*/) {}

  // One frame of straight flight; at the end point (or below the map) the
  // bullet is put on its end point and shut down.
  void NormalBulletMotion();
  // Places a flash with its right axis along `direction`, plays its
  // particles (its own or its first child's) and gives it back after them.
  void SpawnFlashEffect(engine::Node& effect, engine::Vec2 position, engine::Vec2 direction);
  // For a flash whose particles point along the shot: turns its own
  // particles' start rotation to the direction and restarts them; an effect
  // without particles of its own is only placed.
  void SpawnFlashEffect(engine::Node& effect, engine::Vec2 position, engine::Vec2 direction, bool along_shot);
  // Places an impact where the bullet is and plays its own particles (a
  // first child's play by themselves when it is activated).
  void SpawnImpactEffect(engine::Node& impact);

  BULLET BulletType = BULLET::NONE;

 protected:
  engine::Handle<CollisionListener> _collision;
  engine::Handle<engine::RigidBody> _rigid2D;
  engine::Vec2 _beginPosition, _endPosition;
  engine::Vec2 _direct;  // unit
  float _speed = 0;      // units a second
  float _force = 0;
  float _damage = 0;  // of one hit, offline

 private:
  // The relay's actions hold this weakly: the pooled object may outlive the
  // bullet and be fired again by a fresh one.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace Ravok::Controller
