#pragma once
// A fighting scene for the match's tests: the match's components registered,
// the physics and skeletons on, a game-data service whose only hero (Zido,
// skin 0) is a small body template, and the entity world. Hero classes
// registered by a test are dropped when it ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/register_skeletons.h"
#include "engine/physics/physics_elements.h"
#include "engine/render/world_elements.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/ui/widgets.h"
#include "framework/data/config_loader.h"
#include "framework/game_fixture.h"
#include "match/online/register_match.h"
#include "match/world/entities_mgr.h"
#include "match/world/hero_factory.h"

namespace testing_support {

class MatchFixture : public GameFixture {
 protected:
  MatchFixture() {
    auto& registry = engine::ComponentRegistry::Global();
    auto& loader = engine::LayoutLoader::Global();
    engine::RegisterWidgets(loader, registry);
    Ravok::Controller::RegisterMatchComponents(registry);
    engine::RegisterPhysics(loader, registry);
    engine::RegisterAnimationRuntime(loader, registry);
    engine::RegisterWorldDrawing(loader, registry);
    folder_.Write("prefabs/hero.xml", R"(<node name="Hero"><node name="GroundCheck"/></node>)");
    folder_.Write("data/item_config.json", "{}");
    folder_.Write("data/enemy_config.json", "{}");
    folder_.Write("data/characters.json",
                  R"({ "CharacterData": { "0": { "Skin": { "0": { "Character": "prefabs/hero" } } } } })");
    AddNode("Data").AddComponent<Ravok::Controller::ConfigLoader>();
    world_ = &AddNode("EntitiesMgr").AddComponent<Ravok::Controller::EntitiesMgr>();
  }
  ~MatchFixture() override { Ravok::Controller::HeroFactory::Clear(); }

  Ravok::Controller::EntitiesMgr* world_ = nullptr;
};

}  // namespace testing_support
