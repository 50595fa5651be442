/*
 * Swaps in or drops the actions that the listener's contact handlers call.
 */
#include "match/world/collision_listener.h"

namespace Ravok::Controller {

// All four are replaced together, so passing null for one silences that kind of contact.
void CollisionListener::SetEventListener(Action collision_enter, Action trigger_enter, Action trigger_exit,
                                         Action collision_exit) {
  collision_enter_ = std::move(collision_enter);
  trigger_enter_ = std::move(trigger_enter);
  trigger_exit_ = std::move(trigger_exit);
  collision_exit_ = std::move(collision_exit);
}

void CollisionListener::ClearListener() {
  collision_enter_ = nullptr;
  trigger_enter_ = nullptr;
  trigger_exit_ = nullptr;
}

}  // namespace Ravok::Controller
