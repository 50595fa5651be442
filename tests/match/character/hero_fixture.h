/*
 * Writes its prefabs and rigs into a temporary folder, loads them through the real layout and rig
 * loaders, and leaves a test with one live hero at rest on the floor. The constructor's order
 * matters: the pool stands and the gun factory is registered before the hero is set up. Tests then
 * call the hero's input methods or pass it a Status record, advance time with Frames or Seconds,
 * and read the result from the hero, from the shots its gun recorded or from the snapshots it
 * sent. The gun factory and the rig cache are shared by the whole process, so the destructor
 * clears both.
 */
#pragma once
// A local hero on a small stage: a body of the match's shape over a little
// rig, a floor (ground, layer 8) from x = -20 to 20 with its top at y = 0,
// a board (soft, layer 13, one-way) from x = 4 to 8 at y = 3, the shared
// pool with the hero's effects, and a gun that counts its shots. The hero
// is ticked by the entity world and set up at (0, 0) with HP 300, speed 5, jump 15 and two jumps; its
// snapshots are kept in `sent_` with the game time they left at.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/rig_loader.h"
#include "engine/scene/clock.h"
#include "engine/scene/layout_loader.h"
#include "match/character/my_player_ctrl.h"
#include "match/match_fixture.h"
#include "match/world/base_guns.h"
#include "match/world/general_pools.h"
#include "match/world/gun_factory.h"

namespace testing_support {

// One call to the gun's attack, as it was given: the start point and the direction are stored
// unchanged.
struct Shot {
  engine::Vec2 from, direction;
};

// The factory hands the gun over as a unique_ptr, so a test holds no pointer to it. The gun
// therefore writes to a list that it shares with the fixture, and guns made by a later set-up add
// to the same list.
class CountingGun : public Ravok::Controller::BaseGuns {
 public:
  CountingGun(const Ravok::Controller::PropertiesGun& record, std::shared_ptr<std::vector<Shot>> shots)
      : BaseGuns(record), shots_(std::move(shots)) {}
  using BaseGuns::DoSkillA;
  using BaseGuns::NormalAttack;
  // Records the shot in place of the base attack, which is not called. The using-declaration above
  // keeps the base's other overloads visible, since an override alone would hide them by name.
  void NormalAttack(engine::Vec2 position, engine::Vec2 direction) override {
    shots_->push_back({position, direction});
  }

 private:
  std::shared_ptr<std::vector<Shot>> shots_;
};

class HeroFixture : public MatchFixture {
 protected:
  using MyPlayerCtrl = Ravok::Controller::MyPlayerCtrl;
  using STATE = Ravok::Controller::BaseCharacters::STATE;
  using ACTION = Ravok::Controller::BaseCharacters::ACTION;
  using CHARACTER = Ravok::Controller::EnumDefine::CHARACTER;

  struct Sent {
    double at;  // game seconds
    Ravok::Controller::CharactersRequest snapshot;
  };

  // The members below have their initialisers run before this body, so shots_ already holds a list
  // when the factory lambda copies it.
  HeroFixture() {
    // The hero's prefab names this rig by the same path without the extension.
    WriteLittleRig({}, "rigs/stage_hero.xml");
    // The three clips hold the bone at different angles (0, 1 and 2), so the clip being played can
    // be told from the pose. The Bind and Freeze templates both use this rig.
    folder_.Write("rigs/effect.xml", R"(<rig>
      <bone name="root"/>
      <animation name="start" duration="0.3"><bone name="root"><rotate time="0" value="0"/></bone></animation>
      <animation name="midle" duration="0.5"><bone name="root"><rotate time="0" value="1"/></bone></animation>
      <animation name="end" duration="0.3"><bone name="root"><rotate time="0" value="2"/></bone></animation>
    </rig>)");
    engine::RigLoader::Clear();
    // The box is 1.5 high and its centre is 0.75 up, so its bottom edge lies at the body's own
    // position. That is why the node's position can be read as the feet.
    folder_.Write("prefabs/stage_hero.xml", R"(
      <body name="Hero" layer="9" gravity="3" mass="1" freeze-rotation="true" never-sleep="true" collider="box" size="0.8 1.5" offset="0 0.75">
        <node name="GroundCheck"/>
        <skeleton name="SkeletonRender" rig="rigs/stage_hero" units="0.0045" animation="idle">
          <node name="DirectionFire" pos="0.09 0.55" rotation="-90"><node name="GunTarget" pos="0 1.2"/></node>
          <node name="WallCheck" pos="0.5 0.75"/>
        </skeleton>
        <node name="CountDownControl" pos="0 1.42" active="false"><sprite name="Slider" size="0.92 0.12"/></node>
        <node name="Healthy" pos="0 1.68">
          <sprite name="HealthBar" size="1.76 0.41" sprite="own"/>
          <node name="Fills" active="false"><sprite name="own" sprite="own"/><sprite name="ally" sprite="ally"/><sprite name="foe" sprite="foe"/></node>
        </node>
        <world-text name="Name" pos="0 2.06" text=""/>
      </body>)");
    // These names match the sprites used by HealthBar and the nodes under Fills.
    for (const char* picture : {"own", "ally", "foe"})
      folder_.Write(std::string(picture) + ".png", "a picture");
    // The board's box is centred at (6, 2.875) and is 4 by 0.25, which gives x from 4 to 8 and a
    // top at 2.875 + 0.125 = 3. The floor's top comes out the same way: -0.5 + 0.5 = 0.
    folder_.Write("prefabs/stage.xml", R"(
      <node name="Stage">
        <body name="Floor" type="static" layer="8" tag="HardPlatform" collider="box" size="40 1" offset="0 -0.5"/>
        <body name="Board" type="static" layer="13" tag="SoftPlatform" collider="box" size="4 0.25" offset="6 2.875" one-way="true"/>
        <node name="GeneralPools" pos="0 20">
          <component type="GeneralPools" templates="Templates/Puff*2 Templates/Burst*2 Templates/Bubble*2 Templates/Warning*2 Templates/Armour*2 Templates/Bind*2 Templates/Freeze*2"/>
          <node name="Templates" active="false">
            <node name="Puff"><component type="BaseObject" key="11"/></node>
            <node name="Burst"><component type="BaseObject" key="14"/></node>
            <node name="Bubble">
              <component type="BaseObject" key="20"/>
              <world-text name="rich" text=""/>
              <world-text name="plain" text=""/>
            </node>
            <node name="Warning"><component type="BaseObject" key="21"/></node>
            <node name="Armour"><component type="BaseObject" key="23"/></node>
            <skeleton name="Bind" rig="rigs/effect" animation="start"><component type="BaseObject" key="25"/></skeleton>
            <skeleton name="Freeze" rig="rigs/effect" animation="start"><component type="BaseObject" key="26"/></skeleton>
          </node>
        </node>
      </node>)");
    engine::LayoutLoader::Global().Instantiate("prefabs/stage.xml", scene_->Root());
    // Seven templates are listed, so ten frames leave a few to spare.
    Frames(10);  // the pool fills a template a frame
    Ravok::Controller::GunFactory::Register(CHARACTER::ZIDO, [shots = shots_](const auto& record, int) {
      return std::make_unique<CountingGun>(record, shots);
    });
    engine::Node& body = engine::LayoutLoader::Global().Instantiate("prefabs/stage_hero.xml", scene_->Root());
    entity_ = Ravok::Controller::MakeEntity<MyPlayerCtrl>(body);
    world_->AddEntity(entity_);
    hero_ = entity_.get();
    // The sender is set before the set-up, so snapshots sent while the hero lands are kept too. A
    // test that counts them clears sent_ first.
    hero_->SetSnapshotSender([this](const Ravok::Controller::CharactersRequest& snapshot) {
      sent_.push_back({engine::Clock::Current().Time(), snapshot});
    });
    hero_->SetupCharacter(Info(), 1);
    Frames(30);  // lands and settles
  }
  // The registered lambda owns a share of shots_, and clearing the factory also keeps this gun out
  // of the next test.
  ~HeroFixture() override {
    Ravok::Controller::GunFactory::Clear();
    engine::RigLoader::Clear();
  }

  static GameProtocol::GAM::PlayerGameInfo Info() {
    GameProtocol::GAM::PlayerGameInfo info;
    info.ActorNbr = 1;
    info.Nickname = "Thảo";
    info.HP = 300;
    info.MoveSpeed = 5;
    info.JumpForce = 15;
    info.JumpCount = 2;
    info.TeamId = 1;
    info.GunProperties.NormalBullet = Ravok::Controller::PropertiesBullet(10, 10, 150, 0.3f);
    return info;
  }
  // Builds a server record for actor 1, the number given in Info. Speed and Jump repeat Info's
  // values, so a record changes neither unless the test sets them; the tests use status 5 for a
  // stun and 6 for a bind.
  static GameProtocol::GAM::PlayerUpdate Status(int16_t hp, uint8_t status = 0, float seconds = 0) {
    GameProtocol::GAM::PlayerUpdate record;
    record.CharacterID = 1;
    record.RemainHp = hp;
    record.CharacterStatus = status;
    record.TimeEffect = seconds;
    record.Speed = 5;
    record.Jump = 15;
    return record;
  }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) Step();
  }
  // Converts to steps of 1/60 s. Adding 0.5 rounds to the nearest step, so 1.1 s is 66 steps even
  // if the product falls just under a whole number.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }
  engine::Vec2 Feet() const { return hero_->Transform().WorldPosition(); }
  Ravok::Controller::GeneralPools& Pool() const { return *Ravok::Controller::GeneralPools::Instance(); }

  std::shared_ptr<std::vector<Shot>> shots_ = std::make_shared<std::vector<Shot>>();
  std::vector<Sent> sent_;
  std::shared_ptr<MyPlayerCtrl> entity_;
  // A plain view of what entity_ owns, kept for shorter test code.
  MyPlayerCtrl* hero_ = nullptr;
};

}  // namespace testing_support
