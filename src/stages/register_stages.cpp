/*
 * Adds the tutorial's and the offline stage's components to the registry, then passes the same
 * registry to RegisterEnemies, which adds the pool and also sets up the enemy factory.
 */
#include "stages/register_stages.h"

#include "engine/scene/component_registry.h"
#include "stages/annex/annex_entities_mgr.h"
#include "stages/annex/stage_gallery.h"
#include "stages/annex/ui_in_game_mgr.h"
#include "stages/enemies/register_enemies.h"
#include "stages/tutorial/quick_chat_tutorial.h"
#include "stages/tutorial/ui_tutorial.h"

namespace stages {

void RegisterStages(engine::ComponentRegistry& registry) {
  registry.Add<Ravok::UI::UITutorial>();
  registry.Add<Ravok::UI::QuickChatTutorial>();
  registry.Add<Ravok::Controller::AnnexEntitiesMgr>();
  registry.Add<Ravok::Controller::UIInGameMgr>();
  registry.Add<Ravok::Controller::StageGallery>();
  Ravok::Controller::RegisterEnemies(registry);
}

}  // namespace stages
