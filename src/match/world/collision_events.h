#pragma once
// The hit relay of a body that others may hit: a bullet, a box's blast or a
// skill calls it, and the entity that owns the body acts. Each call does
// nothing while its action is empty (an enemy binds no knock-back, the local
// player no offline stun).
#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace Ravok::Controller {

class CollisionEvents : public engine::Component {
 public:
  QC_COMPONENT(CollisionEvents)
  using KnockBack = std::function<void(engine::Vec2 direction, float force)>;
  using Lock = std::function<void()>;
  using TakeDamage = std::function<void(float amount)>;  // a negative amount heals
  using Stun = std::function<void(uint8_t status_type, float seconds)>;

  void SetEventListener(KnockBack knock_back, Lock lock);
  void SetEventCollision(TakeDamage take_damage, Stun offline_stun);

  void ThrowAway(engine::Vec2 direction, float force) const;
  void LockPlayer() const;
  void TakeDame(float amount) const;
  void StunOffline(uint8_t status_type, float seconds) const;

 private:
  KnockBack knock_back_;
  Lock lock_;
  TakeDamage take_damage_;
  Stun offline_stun_;
};

}  // namespace Ravok::Controller
