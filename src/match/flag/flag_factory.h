#pragma once
// Where the match view gets its flag and its pointer from.
#include <memory>

namespace Ravok::Controller {

class DirectionFlagCtrl;
class EntitiesMgr;
class FlagCtrl;

// A flag on a copy of the shared pool's flag, registered with `world`; none
// while the pool has no copy (the push is then skipped).
std::shared_ptr<FlagCtrl> GetFlag(EntitiesMgr& world);
// A pointer on the scene's one pointer object ("FlagPointer"), shown and
// registered; none when the scene has no pointer.
std::shared_ptr<DirectionFlagCtrl> GetFlagDirection(EntitiesMgr& world);

}  // namespace Ravok::Controller
