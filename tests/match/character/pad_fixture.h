#pragma once
// A hero of the game's own template on the match's pad: the shell, the
// match's components, the entity world, a floor (ground, top at y = 0,
// x = -20 to 20) and `ui/match/pad.xml`. `MakeHero<T>` builds a body from a
// template of the game, sets it up with HP 300, speed 5, jump 15 and two
// jumps (plus what `info` adds) and lets it land; its snapshots go nowhere.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/register_skeletons.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_elements.h"
#include "engine/render/world_elements.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "framework/data/register_data_components.h"
#include "framework/ui/shell_fixture.h"
#include "match/character/my_player_ctrl.h"
#include "match/hud/input_player_ctrl.h"
#include "match/online/register_match.h"
#include "match/world/entities_mgr.h"

namespace testing_support {

class PadFixture : public ShellFixture {
 protected:
  using MyPlayerCtrl = Ravok::Controller::MyPlayerCtrl;
  using BUTTON = Ravok::Controller::EnumDefine::BUTTON;

  PadFixture() {
    auto& registry = engine::ComponentRegistry::Global();
    auto& loader = engine::LayoutLoader::Global();
    engine::RegisterAnimationRuntime(loader, registry);
    engine::RegisterPhysics(loader, registry);
    engine::RegisterWorldDrawing(loader, registry);
    Ravok::Controller::RegisterDataComponents(registry);
    Ravok::Controller::RegisterMatchComponents(registry);
    engine::Node& root = Root();
    root.AddChild("EntitiesMgr").AddComponent<Ravok::Controller::EntitiesMgr>();
    engine::Node& floor = root.AddChild("Floor");
    floor.SetLayer(Ravok::Controller::BaseCharacters::kGroundLayer);
    floor.SetTag("HardPlatform");
    floor.AddComponent<engine::BoxCollider>().SetSize({40, 1});
    floor.SetWorldPosition({0, -0.5f});
    loader.Instantiate("ui/match/pad.xml", Screen());
    Frames(1);
    pad_ = Ravok::Controller::InputPlayerCtrl::Instance();
  }

  engine::Node& Root() { return runtime().ActiveScene()->Root(); }

  static GameProtocol::GAM::PlayerGameInfo Info() {
    GameProtocol::GAM::PlayerGameInfo info;
    info.Nickname = "Thảo";
    info.HP = 300;
    info.MoveSpeed = 5;
    info.JumpForce = 15;
    info.JumpCount = 2;
    return info;
  }
  static GameProtocol::GAM::PlayerUpdate Status(int16_t hp, uint8_t status = 0, float seconds = 0) {
    GameProtocol::GAM::PlayerUpdate record;
    record.RemainHp = hp;
    record.CharacterStatus = status;
    record.TimeEffect = seconds;
    record.Speed = 5;
    record.Jump = 15;
    return record;
  }

  // Builds the local hero from `body_template` (without ".xml"), adds it to
  // the world, sets it up with `info` and waits until it stands.
  template <typename T = MyPlayerCtrl>
  T& MakeHero(const std::string& body_template, const GameProtocol::GAM::PlayerGameInfo& info = Info()) {
    engine::Node& body = engine::LayoutLoader::Global().Instantiate(body_template + ".xml", Root());
    auto hero = Ravok::Controller::MakeEntity<T>(body);
    hero->SetSnapshotSender([](const Ravok::Controller::CharactersRequest&) {});
    Ravok::Controller::EntitiesMgr::Instance()->AddEntity(hero);
    info_ = info;
    hero->SetupCharacter(info, 1);
    hero_ = hero;
    Frames(20);  // landed, and the pools are full
    return *hero;
  }

  bool Enabled(BUTTON button) const { return pad_->IsEnabled(button); }

  Ravok::Controller::InputPlayerCtrl* pad_ = nullptr;
  std::shared_ptr<MyPlayerCtrl> hero_;
  GameProtocol::GAM::PlayerGameInfo info_;
};

}  // namespace testing_support
