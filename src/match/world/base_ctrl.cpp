/*
 * Ends an entity once, running its hook before the handle is reset.
 */
#include "match/world/base_ctrl.h"

namespace Ravok::Controller {

void BaseCtrl::Destroy() {
  if (destroyed_) return;
  // Set before the hook, so a Destroy call from inside it returns at once.
  destroyed_ = true;
  OnDestroyed();
  scene_object_.Reset();
}

}  // namespace Ravok::Controller
