#pragma once
// Carries a body's contacts to the plain entity that wraps it: the entity
// sets four actions and the listener calls each on its kind of contact
// (the other collider is `contact.other`). An action left empty hears
// nothing. The listener goes on the body's node (the engine reports a
// body's contacts there).
#include <functional>

#include "engine/physics/contact_handler.h"
#include "engine/scene/component.h"

namespace Ravok::Controller {

class CollisionListener : public engine::Component, public engine::ContactHandler {
 public:
  QC_COMPONENT(CollisionListener)
  using Action = std::function<void(const engine::Contact&)>;

  void SetEventListener(Action collision_enter, Action trigger_enter, Action trigger_exit,
                        Action collision_exit);
  // Drops the collision-enter and both trigger actions; the collision-exit
  // action stays.
  void ClearListener();

  void OnCollisionEnter(const engine::Contact& contact) override { Call(collision_enter_, contact); }
  void OnCollisionExit(const engine::Contact& contact) override { Call(collision_exit_, contact); }
  void OnTriggerEnter(const engine::Contact& contact) override { Call(trigger_enter_, contact); }
  void OnTriggerExit(const engine::Contact& contact) override { Call(trigger_exit_, contact); }

 private:
  // A copy is called, so an action may replace or clear the listener's own.
  static void Call(const Action& action, const engine::Contact& contact) {
    if (Action call = action) call(contact);
  }
  Action collision_enter_, trigger_enter_, trigger_exit_, collision_exit_;
};

}  // namespace Ravok::Controller
