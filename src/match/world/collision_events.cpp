/*
 * Stores a body's four hit actions in two pairs, one for each setter, and runs them when a hit
 * calls in. Setting one pair leaves the other as it was.
 */
#include "match/world/collision_events.h"

namespace Ravok::Controller {

void CollisionEvents::SetEventListener(KnockBack knock_back, Lock lock) {
  knock_back_ = std::move(knock_back);
  lock_ = std::move(lock);
}

void CollisionEvents::SetEventCollision(TakeDamage take_damage, Stun offline_stun) {
  take_damage_ = std::move(take_damage);
  offline_stun_ = std::move(offline_stun);
}

// Each calls a copy, so the action may rebind the relay while it runs.
void CollisionEvents::ThrowAway(engine::Vec2 direction, float force) const {
  if (KnockBack call = knock_back_) call(direction, force);
}

void CollisionEvents::LockPlayer() const {
  if (Lock call = lock_) call();
}

void CollisionEvents::TakeDame(float amount) const {
  // An empty std::function tests false, so an unbound action is skipped where calling it would
  // throw std::bad_function_call.
  if (TakeDamage call = take_damage_) call(amount);
}

void CollisionEvents::StunOffline(uint8_t status_type, float seconds) const {
  if (Stun call = offline_stun_) call(status_type, seconds);
}

}  // namespace Ravok::Controller
