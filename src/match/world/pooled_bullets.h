#pragma once
// The bullet every hero's bullet derives from: one that belongs to the pool
// it was taken from. Its destruction hook hands its object back to that
// pool, and its flashes and impacts go back there once their particles are
// done. A pool that is gone (its scene unloaded) takes nothing back.
#include "engine/scene/handle.h"
#include "match/world/base_bullets.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

class PooledBullets : public BaseBullets {
 public:
  PooledBullets(engine::Node& object, BasePools& pool) : BaseBullets(object), pool_(&pool) {}

  void DestroyEffect(float seconds, engine::Node& effect) override {
    if (pool_) pool_->ReturnAfter(seconds, effect);
  }

 protected:
  // A hero bullet that overrides this runs it last.
  void OnDestroyed() override {
    if (pool_ && HasSceneObject()) pool_->TakeOffToPool(SceneObject());
  }
  BasePools* Pool() const { return pool_.Get(); }

 private:
  engine::Handle<BasePools> pool_;
};

}  // namespace Ravok::Controller
