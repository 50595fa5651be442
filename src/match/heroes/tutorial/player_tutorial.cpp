/*
 * Runs the tutorial's hero on top of the normal player code and sets him up in the world.
 * GetTutorialPlayer places the hero's pool first and then asks the world for the character; after
 * that the hero's own updates bring him back from a fall and step his state and action.
 */
#include "match/heroes/tutorial/player_tutorial.h"

#include <exception>
#include <string>

#include "engine/scene/layout_loader.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/data/config_loader.h"
#include "match/world/entities_mgr.h"

namespace Ravok::Controller {

void PlayerTutorial::OnUpdate() {
  MyPlayerCtrl::OnUpdate();
  // Checked after the base update, which may have ended the hero's node.
  if (!HasSceneObject()) return;
  // Back on the map; the fall's speed is kept.
  if (Transform().WorldPosition().y <= kFallDepth) Transform().SetWorldPosition(kRespawn);
}

void PlayerTutorial::OnFixedUpdate() {
  if (!HasSceneObject()) return;
  DoState(MyState);
  DoAction(MyAction);
}

void PlayerTutorial::OnCollisionEnter(const engine::Contact& /*contact*/) {
  // Any contact calls this, so the ground test keeps a touch in mid-air, such as a wall, from
  // giving the jumps back.
  if (OnGround()) _countJump = 0;
}

PlayerTutorial* GetTutorialPlayer(EntitiesMgr& world, uint8_t hero) {
  // The result is not looked at: the hero is made even when his pool could not be placed.
  PlaceTutorialPool(world, hero);
  BaseCharacters* made = world.GetPlayerOf(
      PlayerTutorial::kActor, hero, 0, [](engine::Node& body) { return MakeEntity<PlayerTutorial>(body); });
  // Gives null when the world made nothing, or holds a character of another class for this actor.
  return dynamic_cast<PlayerTutorial*>(made);
}

bool PlaceTutorialPool(EntitiesMgr& world, uint8_t hero) {
  const ConfigLoader* data = ConfigLoader::Instance();
  // Without a config the path stays empty, which ends in false below.
  std::string path = data ? data->GetPoolObject(static_cast<EnumDefine::CHARACTER>(hero),
                                                static_cast<EnumDefine::CHARACTER_SKIN>(0))
                          : std::string();
  engine::Scene* scene = world.GetNode().GetScene();
  if (path.empty() || !scene) return false;
  if (!path.ends_with(".xml")) path += ".xml";
  // One pool a hero and scene, named after its hero.
  std::string name = "HeroPool" + std::to_string(hero);
  // A second call for hero 3 finds "HeroPool3" here and loads nothing.
  if (scene->Root().Find(name)) return true;
  try {
    engine::Node& pool = engine::LayoutLoader::Global().Instantiate(path, scene->Root());
    // Named only once the load has worked, so a failed load does not count as placed and the next
    // call tries again.
    pool.SetName(name);
    pool.SetWorldPosition(kPoolPlace);
  } catch (const std::exception& error) {
    engine::Log::Warning("PlayerTutorial", "the pool of hero {} could not be placed: {}", hero, error.what());
    return false;
  }
  return true;
}

}  // namespace Ravok::Controller
