#pragma once
// A fighting scene with one hero body as the heroes' templates build it (a
// small rig with the bones and animations a hero plays), the shared pool's
// jump puff, death burst, jump-lock warning and armour, and the physics
// layers by name. `Record` is a player's set-up as the server sends it.
#include <string>
#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/sprite_renderer.h"
#include "match/character/base_characters.h"
#include "match/match_fixture.h"
#include "match/world/general_pools.h"
#include "protocol/gam/gam_records.h"

namespace testing_support {

class ReplicaFixture : public MatchFixture {
 protected:
  ReplicaFixture() {
    WriteLittleRig();
    // Hero 0's template for these tests, under a name of its own: the
    // loader keeps a file once read, for every later test.
    for (const char* fill : {"bars/ally.png", "bars/foe.png"}) folder_.Write(fill, "a picture");
    folder_.Write("prefabs/replica_hero.xml", R"(
      <body name="Hero" gravity="3" collider="box" size="0.8 1.5" offset="0 0.75" freeze-rotation="true">
        <node name="GroundCheck"/>
        <skeleton name="SkeletonRender" rig="rigs/little" animation="idle">
          <node name="Pivot"><node name="Target" pos="0 2"/></node>
          <node name="WallCheck"/>
        </skeleton>
        <node name="CountDownControl" active="false"><node name="Slider"/></node>
        <node name="Healthy">
          <sprite name="HealthBar" size="1.76 0.41"/>
          <node name="Fills" active="false">
            <sprite name="ally" sprite="bars/ally"/><sprite name="foe" sprite="bars/foe"/>
          </node>
        </node>
        <world-text name="Name" text="" size="3 0.5"/>
      </body>)");
    Ravok::Controller::ConfigLoader::Instance()
        ->CharacterConfig.CharacterData[Ravok::Controller::EnumDefine::CHARACTER::ZIDO]
        .Skin[Ravok::Controller::EnumDefine::CHARACTER_SKIN::DEFAULT]
        .Character = "prefabs/replica_hero";
    engine::RigLoader::Clear();
    auto& layers = engine::PhysicsLayers::Global();
    for (auto [number, name] : kLayers) layers.SetName(number, name);

    engine::Node& templates = AddNode("Templates");
    std::vector<Ravok::Controller::BasePools::ObjectInPool> entries;
    using Key = Ravok::Controller::EnumDefine::ObjectName;
    for (auto [name, key] : {std::pair{"Puff", Key::JUMP_EFFECT},
                             {"Death", Key::PLAYER_DEAD_EFFECT},
                             {"Warning", Key::WARNING_LOCK_JUMP},
                             {"Armour", Key::ARMOR_PROTECTED}}) {
      engine::Node& made = templates.AddChild(name);
      made.AddComponent<Ravok::Controller::BaseObject>().ObjectName = key;
      if (key == Key::PLAYER_DEAD_EFFECT)
        made.AddComponent<engine::ParticleSystem>().GetSettings().duration = 0.5f;
      entries.push_back({"", 2, &made});
    }
    templates.SetActive(false);
    engine::Node& node = AddNode("GeneralPools");
    node.SetActive(false);
    general_ = &node.AddComponent<Ravok::Controller::GeneralPools>();
    general_->_listObject = entries;
    node.SetActive(true);
  }
  ~ReplicaFixture() override {
    engine::RigLoader::Clear();
    for (auto [number, name] : kLayers) engine::PhysicsLayers::Global().SetName(number, "");
  }

  // A hero as the world builds it for a peer (or the local player), from
  // the template of hero 0 in skin 0.
  template <typename T = Ravok::Controller::BaseCharacters>
  T* Hero(int32_t actor, bool local = false) {
    auto* made = local ? world_->GetMyPlayer(actor, 0, 0) : world_->GetOtherPlayer(actor, 0, 0);
    return dynamic_cast<T*>(made);
  }
  static GameProtocol::GAM::PlayerGameInfo Record(uint8_t team, float x = 0, float y = 0) {
    GameProtocol::GAM::PlayerGameInfo info;
    info.Nickname = std::string("Bramble");
    info.Position = {x, y, 0};
    info.HP = 300;
    info.TeamId = team;
    info.GunProperties.NormalBullet = Ravok::Controller::PropertiesBullet(20, 8, 0, 0.3F);
    info.GunProperties.SkillABullet = Ravok::Controller::PropertiesBullet(15, 6, 0, 5);
    info.GunProperties.SkillBBullet = Ravok::Controller::PropertiesBullet(25, 10, 0, 6);
    return info;
  }

  static constexpr std::pair<int, const char*> kLayers[] = {
      {9, "Player"}, {10, "Enemy"}, {11, "Bullet Player"}, {12, "Bullet Enemy"}};
  Ravok::Controller::GeneralPools* general_ = nullptr;
};

}  // namespace testing_support
