/*
 * Adds eleven component types to the registry that the caller passes in, one Add per type, and
 * keeps no state of its own. A further data component needs its own Add here to be registered
 * along with the rest.
 */
#include "framework/data/register_data_components.h"

#include "engine/scene/component_registry.h"
#include "framework/data/auto_destroy.h"
#include "framework/data/base_object.h"
#include "framework/data/config_loader.h"
#include "framework/data/enemy_id.h"
#include "framework/data/object_pool.h"
#include "framework/data/object_pool_costume.h"
#include "framework/data/object_pool_lobby.h"
#include "framework/data/object_type.h"
#include "framework/data/pool_mgr.h"
#include "framework/data/pool_mgr_lobby.h"

namespace Ravok::Controller {

void RegisterDataComponents(engine::ComponentRegistry& registry) {
  using namespace Vantor::Utilities::ObjectPool;
  registry.Add<ConfigLoader>();
  registry.Add<ObjectPool>();
  registry.Add<ObjectPoolLobby>();
  registry.Add<ObjectPoolCostume>();
  registry.Add<AutoDestroy>();
  registry.Add<PoolMgr>();
  registry.Add<PoolMgrLobby>();
  // Add works per type, so adding PoolMgrLobby above does not cover the class nested in it.
  registry.Add<PoolMgrLobby::BaseLobbyPoolObject>();
  registry.Add<BaseObject>();
  registry.Add<ObjectType>();
  registry.Add<EnemyID>();
}

}  // namespace Ravok::Controller
