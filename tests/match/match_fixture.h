#pragma once
// A fighting scene for the match's tests: the match's components registered,
// the physics and skeletons on, a game-data service whose only hero (Zido,
// skin 0) is a small body template, and the entity world. Hero classes
// registered by a test are dropped when it ends.
#include <gtest/gtest.h>

#include <string>

#include "engine/anim/register_skeletons.h"
#include "engine/anim/rig_loader.h"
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

  // A little hero rig as `file`: a hero's bones, the animations every hero
  // has, and `extra` (more bones or animations) after them.
  void WriteLittleRig(const std::string& extra = {}, const std::string& file = "rigs/little.xml") {
    folder_.Write(file, R"(<rig>
      <bone name="root"/>
      <bone name="body" parent="root" pos="0 50"/>
      <bone name="gun_tip" parent="body" pos="40 0"/>
      <bone name="gun_target" parent="root" pos="200 50"/>
      <slot name="body" bone="body"/>
      <animation name="idle" duration="1"><bone name="body"><rotate time="0" value="0"/></bone></animation>
      <animation name="run" duration="0.5"><bone name="body"><rotate time="0" value="5"/></bone></animation>
      <animation name="t1_idle" duration="1"><bone name="body"><rotate time="0" value="1"/></bone></animation>
      <animation name="t1_run" duration="0.5"><bone name="body"><rotate time="0" value="6"/></bone></animation>
      <animation name="t2_hit" duration="0.25"><bone name="body"><translate time="0" value="3 0"/></bone></animation>
      <animation name="jump_start" duration="0.25"><bone name="body"><translate time="0" value="0 3"/></bone></animation>
      <animation name="jump_up" duration="0.3"><bone name="body"><translate time="0" value="0 4"/></bone></animation>
      <animation name="jump_down" duration="0.3"><bone name="body"><translate time="0" value="0 -4"/></bone></animation>
      )" + extra + "</rig>");
    engine::RigLoader::Clear();
  }

  Ravok::Controller::EntitiesMgr* world_ = nullptr;
};

}  // namespace testing_support
