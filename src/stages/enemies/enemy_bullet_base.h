#pragma once
// The entity of one enemy bullet, on a copy taken from the enemies' pool
// (EntitiesMgr::GetEnemyBullet). ShutDown ends it: the entity world removes
// it, and its destruction hook hands the copy back to the pool it came
// from. A pool that is gone (its scene unloaded) takes nothing back.
#include "engine/scene/handle.h"
#include "match/world/base_ctrl.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

class EnemyBulletBase : public BaseCtrl {
 public:
  EnemyBulletBase(engine::Node& object, BasePools& pool) : BaseCtrl(object), pool_(&pool) {}

  // Out of the entity world, and so back to the pool.
  void ShutDown();

 protected:
  // A bullet kind that overrides this runs it last.
  void OnDestroyed() override;
  BasePools* Pool() const { return pool_.Get(); }

 private:
  engine::Handle<BasePools> pool_;
};

}  // namespace Ravok::Controller
