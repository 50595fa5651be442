/*
 * Ends a bullet through the entity world, or destroys it directly when there is none, and returns
 * its body on destruction.
 */
#include "stages/enemies/enemy_bullet_base.h"

#include "match/world/entities_mgr.h"

namespace Ravok::Controller {

void EnemyBulletBase::ShutDown() {
  if (EntitiesMgr* world = EntitiesMgr::Instance())
    world->RemoveEntity(*this);
  else
    Destroy();
}

void EnemyBulletBase::OnDestroyed() {
  if (pool_ && HasSceneObject()) pool_->TakeOffToPool(SceneObject());
}

}  // namespace Ravok::Controller
