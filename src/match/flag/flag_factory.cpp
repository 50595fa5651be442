/*
 * Makes the two flag entities, which differ in where their object comes from: GetFlag asks the
 * world for one by pool and key, while GetFlagDirection wraps a node already in the scene and
 * registers the entity itself.
 */
#include "match/flag/flag_factory.h"

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "match/flag/direction_flag_ctrl.h"
#include "match/flag/flag_ctrl.h"
#include "match/world/entities_mgr.h"
#include "match/world/general_pools.h"

namespace Ravok::Controller {

std::shared_ptr<FlagCtrl> GetFlag(EntitiesMgr& world) {
  return world.GetBullet<FlagCtrl>(GeneralPools::Instance(), EnumDefine::ObjectName::FLAG);
}

std::shared_ptr<DirectionFlagCtrl> GetFlagDirection(EntitiesMgr& world) {
  engine::Scene* scene = world.GetNode().GetScene();
  // A world that is in no scene counts as having no pointer.
  engine::Node* pointer = scene ? scene->Root().FindDescendant("FlagPointer") : nullptr;
  if (!pointer) return nullptr;
  auto made = MakeEntity<DirectionFlagCtrl>(*pointer);
  world.AddEntity(made);
  return made;
}

}  // namespace Ravok::Controller
