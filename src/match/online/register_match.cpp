#include "match/online/register_match.h"

#include "engine/scene/component_registry.h"
#include "match/hud/input_player_ctrl.h"
#include "match/hud/pad_gallery.h"
#include "match/online/main_game_view.h"
#include "match/world/base_pools.h"
#include "match/world/collision_events.h"
#include "match/world/collision_listener.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"

namespace Ravok::Controller {

void RegisterMatchComponents(engine::ComponentRegistry& registry) {
  registry.Add<EntitiesMgr>();
  registry.Add<BasePools>();
  registry.Add<GeneralPools>();
  registry.Add<CollisionListener>();
  registry.Add<CollisionEvents>();
  registry.Add<MainGameView>();
  registry.Add<InputPlayerCtrl>();
  registry.Add<PadGallery>();
}

}  // namespace Ravok::Controller
