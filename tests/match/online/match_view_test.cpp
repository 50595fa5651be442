// The online match view over a small match scene: heroes made or set up
// again from the player lists (one without a class left out), the hero
// pools, map items and both boxes, and the flag with its pointer; then the
// flag entity itself: its unlock countdown, ring and capturers.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/anim/skeleton_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/node.h"
#include "engine/services/preferences.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/framework_hooks.h"
#include "match/character/base_characters.h"
#include "match/flag/direction_flag_ctrl.h"
#include "match/flag/flag_ctrl.h"
#include "match/match_fixture.h"
#include "match/online/main_game_view.h"
#include "match/world/collision_events.h"
#include "match/world/general_pools.h"
#include "support/expect_log.h"

namespace {

using namespace Ravok::Controller;
using namespace GameProtocol;

// A hero that keeps its set-ups and stands where the list puts it.
class Hero : public BaseCharacters {
 public:
  using BaseCharacters::BaseCharacters;
  void SetupCharacter(const GAM::PlayerGameInfo& info, std::uint8_t team) override {
    setups.emplace_back(info.ActorNbr, team);
    Transform().SetWorldPosition({info.Position.X, info.Position.Y});
  }
  std::vector<std::pair<int, int>> setups;
};

constexpr const char* kPools = R"(
<node name="GeneralPools" pos="0 20">
  <component type="GeneralPools" templates="Templates/Flag*2 Templates/Box*2 Templates/Heal*2"/>
  <node name="Templates" active="false">
    <node name="Flag">
      <component type="BaseObject" key="12"/>
      <sprite name="border" size="2.5 2.5"/>
      <node name="infor" pos="0 2.4">
        <node name="bgCapture"><line name="CountTime" world-space="false"/></node>
        <node name="MaskIcon"><sprite name="Icon"/></node>
        <world-text name="text" pos="0 0.75" text="template"/>
      </node>
    </node>
    <node name="Box">
      <component type="BaseObject" key="24"/>
      <skeleton name="look" rig="rigs/box" animation="Barel_01"/>
      <node name="bar" active="false"><sprite name="fill" size="1.15 0.1"/></node>
      <body type="static" collider="box" size="0.9 0.9"/>
    </node>
    <sprite name="Heal" size="1 1"><component type="BaseObject" key="15"/></sprite>
  </node>
</node>)";

constexpr const char* kBoxRig = R"(<rig><bone name="root"/>
  <animation name="Barel_01" duration="1"/><animation name="Barel_gethit" duration="0.3"/>
  <animation name="Barel_expl" duration="0.6"/><animation name="tnt" duration="1"/>
  <animation name="tnt_gethit" duration="0.3"/><animation name="tnt_expl" duration="0.7"/></rig>)";

GAM::PlayerGameInfo Player(std::int32_t actor, std::uint8_t hero, float x) {
  GAM::PlayerGameInfo info;
  info.ActorNbr = actor;
  info.CharacterType = hero;
  info.HP = 300;
  info.Position = {x, 1};
  return info;
}

GAM::ItemData Item(std::int32_t id, std::uint8_t type, std::uint8_t state, float x = 0, float hp = 1) {
  GAM::ItemData item;
  item.ItemId = id;
  item.ItemType = type;
  item.State = state;
  item.Position = {x, 0};
  item.Hp = hp;
  return item;
}

class MatchViewTest : public testing_support::MatchFixture {
 protected:
  MatchViewTest() {
    folder_.Write("prefabs/pools.xml", kPools);
    folder_.Write("rigs/box.xml", kBoxRig);
    folder_.Write("prefabs/hero_pool.xml", R"(<node name="ZidoPools"/>)");
    folder_.Write("data/characters.json",
                  R"({ "CharacterData": { "0": { "Skin": { "0": { "Character": "prefabs/hero",
                                                                  "Pools": "prefabs/hero_pool" } } } } })");
    // The game data again, with the hero's pool.
    ConfigLoader::Instance()->GetNode().Destroy();
    Step();
    AddNode("Data").AddComponent<ConfigLoader>();
    HeroFactory::Register(EnumDefine::CHARACTER::ZIDO,
                          {[](engine::Node& body) { return MakeEntity<Hero>(body); },
                           [](engine::Node& body) { return MakeEntity<Hero>(body); }});
    framework::FrameworkHooks::Current().show_dialog = [](const std::string&, std::function<void()>) {};
    engine::LayoutLoader::Global().Instantiate("prefabs/pools.xml", scene_->Root());
    engine::Node& pointer = AddNode("FlagPointer");
    pointer.AddChild("Arrow");
    pointer.SetActive(false);
    view_ = &AddNode("MainGameView").AddComponent<MainGameView>();
    // The join cannot go out here (no game server): the view then leads
    // back to the lobby, which this scene does not reach.
    testing_support::ExpectLoggedErrors expected(1, "JoinRoom failed");
    for (int frame = 0; frame < 20 && !view_->JoinRequested(); ++frame) Step();
  }
  ~MatchViewTest() override {
    framework::FrameworkHooks::Reset();
    framework::BroadcastReceiver::Instance().ClearMessengers();
  }
  Hero& HeroOf(std::int32_t actor) { return *static_cast<Hero*>(world_->FindPlayer(actor)); }

  MainGameView* view_ = nullptr;
};

TEST_F(MatchViewTest, PlayerListsMakeTheHeroesOnceLeaveOutAnUnknownOneAndSetEveryoneUpAgain) {
  {
    testing_support::ExpectLoggedErrors none(0);
    view_->CreateCharacter(2, 1, Player(1, 0, -3));
    view_->CreateCharacter(2, 1, Player(2, 0, 4));
    view_->CreateCharacter(2, 1, Player(3, 9, 0));  // no class for hero 9: left out, the list goes on
    view_->CreateCharacter(2, 1, Player(4, 0, 6));
  }
  ASSERT_EQ(world_->Players().size(), 3U);
  ASSERT_NE(view_->MainPlayer(), nullptr);
  EXPECT_EQ(view_->MainPlayer(), &HeroOf(2).SceneObject());
  EXPECT_TRUE(view_->PlayersSeen().at(2).local);
  EXPECT_FALSE(view_->PlayersSeen().at(1).local);
  EXPECT_EQ(view_->HeroPools(), (std::vector<std::uint8_t>{0}));
  EXPECT_NE(scene_->Root().Find("ZidoPools"), nullptr);

  // A respawn: the same heroes, set up again where the list puts them.
  view_->CreateCharacter(2, 1, Player(2, 0, -6));
  EXPECT_EQ(world_->Players().size(), 3U);
  EXPECT_EQ(HeroOf(2).setups, (std::vector<std::pair<int, int>>{{2, 1}, {2, 1}}));
  EXPECT_FLOAT_EQ(HeroOf(2).Transform().WorldPosition().x, -6);
  int pools = 0;
  for (const auto& child : scene_->Root().Children()) pools += child->Name() == "ZidoPools";
  EXPECT_EQ(pools, 1);
}

TEST_F(MatchViewTest, ItemsArePlacedOnceUpdatedAndRemovedAndUnknownIdsAreIgnored) {
  view_->UpdateItemGame(Item(1, 10, 0, 3));
  view_->UpdateItemGame(Item(1, 10, 0, 5));  // known: not placed again
  view_->UpdateItemGame(Item(7, 10, 1));     // unknown: nothing
  view_->UpdateItemGame(Item(8, 98, 2, 0, 0.5f));
  ASSERT_EQ(view_->Items().size(), 1U);
  engine::Node* heal = view_->Items().at(1).object.Get();
  ASSERT_NE(heal, nullptr);
  EXPECT_FLOAT_EQ(heal->WorldPosition().x, 3);
  view_->UpdateItemGame(Item(1, 10, 1));
  EXPECT_TRUE(view_->Items().empty());
  EXPECT_FALSE(heal->ActiveSelf());  // back in the pool at once

  view_->UpdateBulletDebug(Item(4, 253, 0, 2));
  EXPECT_EQ(view_->DebugShapes().size(), 1U);
  view_->UpdateBulletDebug(Item(4, 253, 1));
  EXPECT_TRUE(view_->DebugShapes().empty());
}

TEST_F(MatchViewTest, ABarrelHitShowsItsBarAndOneShake) {
  view_->UpdateItemGame(Item(5, 98, 0));
  engine::Node& barrel = *view_->Items().at(5).object;
  auto& look = barrel.Find("look")->GetComponent<engine::SkeletonRenderer>()->GetSkeleton();
  EXPECT_EQ(look.CurrentName(0), "Barel_01");
  view_->UpdateItemGame(Item(5, 98, 2, 0, 0.4f));
  auto* fill = barrel.Find("bar/fill")->GetComponent<engine::SpriteRenderer>();
  EXPECT_NEAR(fill->Size().x, 0.46f, 1e-4f);
  EXPECT_FLOAT_EQ(fill->Size().y, 0.1f);
  EXPECT_TRUE(barrel.Find("bar")->ActiveSelf());
  EXPECT_EQ(look.CurrentName(1), "Barel_gethit");
  for (int frame = 0; frame < 30; ++frame) Step();
  EXPECT_EQ(look.CurrentName(1), "");            // once, not for ever
  view_->UpdateItemGame(Item(5, 98, 2, 0, -3));  // overkill: an empty bar, never a negative one
  EXPECT_FLOAT_EQ(fill->Size().x, 0);
}

TEST_F(MatchViewTest, AnExplosiveBoxThrowsThePlayersWithinThreeUnitsAndLeavesTwoSecondsLater) {
  std::vector<std::pair<std::string, float>> thrown;
  auto player = [&](const std::string& name, float x) {
    engine::Node& body = AddNode(name);
    body.SetLayer(9);
    body.SetWorldPosition({x, 0});
    body.AddComponent<engine::BoxCollider>();
    body.AddComponent<CollisionEvents>().SetEventListener(
        [&thrown, name](engine::Vec2 direction, float force) {
          thrown.emplace_back(name, force);
          EXPECT_GT(direction.x * (name == "left" ? -1.f : 1.f), 0);
        },
        {});
  };
  player("left", 8);
  player("right", 12.5f);
  player("far", 15);
  view_->UpdateItemGame(Item(6, 95, 0, 10));
  Step();
  Step();
  engine::Node& box = *view_->Items().at(6).object;
  view_->UpdateItemGame(Item(6, 95, 1));
  EXPECT_EQ(thrown, (std::vector<std::pair<std::string, float>>{{"left", 12.f}, {"right", 12.f}}));
  EXPECT_EQ(box.Find("look")->GetComponent<engine::SkeletonRenderer>()->GetSkeleton().CurrentName(0),
            "tnt_expl");
  EXPECT_FLOAT_EQ(box.Find("bar")->Scale().x, 0);
  for (int frame = 0; frame < 60; ++frame) Step();
  EXPECT_TRUE(box.ActiveSelf());
  for (int frame = 0; frame < 70; ++frame) Step();
  EXPECT_FALSE(box.ActiveSelf());
}

TEST_F(MatchViewTest, ASecondFlagReplacesTheFirstAndACaptureRemovesFlagAndPointer) {
  GAM::GAM25_Push first;
  first.Position = {-5, 2};
  first.Radius = 3;
  view_->OnSpawnFlag(first);  // before the local hero: the pointer idles
  ASSERT_NE(view_->FlagPointer(), nullptr);
  view_->CreateCharacter(1, 0, Player(1, 0, 0));
  GAM::GAM25_Push second = first;
  second.Position = {6, 1};
  view_->OnSpawnFlag(second);
  ASSERT_NE(view_->Flag(), nullptr);
  EXPECT_FLOAT_EQ(view_->Flag()->Transform().WorldPosition().x, 6);
  int flags = 0;
  for (const auto& entity : world_->Entities()) flags += dynamic_cast<FlagCtrl*>(entity.get()) != nullptr;
  EXPECT_EQ(flags, 1);
  EXPECT_FLOAT_EQ(view_->FlagPointer()->FlagPosition().x, 6);
  Step();
  EXPECT_NEAR(view_->FlagPointer()->ArrowAngle(), 0, 0.5f);  // from (0, 1) to (6, 1): straight right

  GAM::GAM26_Push captured;
  captured.State = FlagCtrl::kCaptured;
  view_->OnCaptureFlag(captured);
  EXPECT_EQ(view_->Flag(), nullptr);
  EXPECT_EQ(view_->FlagPointer(), nullptr);
  EXPECT_FALSE(scene_->Root().Find("FlagPointer")->ActiveSelf());
  view_->OnCaptureFlag(captured);  // no flag, no pointer: tolerated
}

class FlagTest : public MatchViewTest {
 protected:
  FlagCtrl& Place(float radius = 5, float y = 2, float x = 1) {
    GAM::GAM25_Push flag;
    flag.Position = {x, y};
    flag.Radius = static_cast<std::int32_t>(radius);
    view_->OnSpawnFlag(flag);
    return *view_->Flag();
  }
  static GAM::GAM26_Push Taking(std::int32_t actor, std::int64_t ms = 4000) {
    GAM::GAM26_Push push;
    push.State = FlagCtrl::kTaking;
    push.ActorNr = actor;
    push.TotalTime = ms;
    push.Nickname = "<b>p" + std::to_string(actor);
    return push;
  }
  void Seconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) Step();
  }
};

TEST_F(FlagTest, ALockedFlagCountsDownThenShowsItsBorder) {
  FlagCtrl& flag = Place(5);
  EXPECT_FLOAT_EQ(flag.BorderScale(), 4);
  EXPECT_FALSE(flag.BorderShown());
  EXPECT_TRUE(flag.Locked());
  EXPECT_EQ(flag.Text(), "");
  Seconds(0.1);
  EXPECT_EQ(flag.Text(), "Unlock 4.9");
  Seconds(2.4);
  EXPECT_EQ(flag.Text(), "Unlock 2.5");
  Seconds(2.5);
  EXPECT_FALSE(flag.Locked());
  EXPECT_TRUE(flag.BorderShown());
  EXPECT_EQ(flag.Text(), "");
}

TEST_F(FlagTest, TheRingEmptiesOverTheCaptureAndOnlyANewCapturerRestartsIt) {
  FlagCtrl& flag = Place();
  flag.UpdateFlag(Taking(3));
  EXPECT_EQ(flag.Capturer(), 3);
  EXPECT_EQ(flag.Text(), "<b>p3");  // the nickname as typed
  Seconds(1);
  EXPECT_NEAR(flag.RingFill(), 0.75f, 0.01f);
  flag.UpdateFlag(Taking(3));  // the same capturer: the ring runs on
  Seconds(1);
  EXPECT_NEAR(flag.RingFill(), 0.5f, 0.01f);
  flag.UpdateFlag(Taking(5));
  EXPECT_EQ(flag.Capturer(), 5);
  EXPECT_FLOAT_EQ(flag.RingFill(), 1);
  Seconds(5);
  EXPECT_FLOAT_EQ(flag.RingFill(), 0);

  // Broken off: hidden and forgotten, so the same player starts afresh.
  GAM::GAM26_Push broken;
  broken.State = FlagCtrl::kBrokenOff;
  flag.UpdateFlag(broken);
  EXPECT_FALSE(flag.DisplayShown());
  EXPECT_EQ(flag.Capturer(), FlagCtrl::kNoCapturer);
  flag.UpdateFlag(Taking(5, 0));  // a zero capture time: an empty ring, no division by it
  EXPECT_TRUE(flag.DisplayShown());
  Seconds(0.2);
  EXPECT_FLOAT_EQ(flag.RingFill(), 0);
}

// This screen heard of the flag later than the server placed it, so its own
// countdown runs behind: a capture's start shows that the lock is over.
TEST_F(FlagTest, ACaptureStartedWhileThisScreenStillCountsTheLockUnlocksItHereToo) {
  FlagCtrl& flag = Place();
  Seconds(2);
  flag.UpdateFlag(Taking(3));
  EXPECT_FALSE(flag.Locked());
  GAM::GAM26_Push broken;
  broken.State = FlagCtrl::kBrokenOff;
  flag.UpdateFlag(broken);
  Seconds(4);
  EXPECT_FALSE(flag.Locked());
}

// A flag on a high board would have its display up behind the clock and the
// cards, or past the top of the screen: it shows under the flag's feet.
TEST_F(FlagTest, AHighFlagShowsItsDisplayUnderItsFeetAndALowOneOverItsHead) {
  struct Case {
    float y;
    bool below;
  } cases[] = {{-5, false}, {1, false}, {4, true}, {7, true}, {1, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    FlagCtrl& flag = Place(2, c.y);
    EXPECT_EQ(flag.DisplayBelow(), c.below);
    const engine::Node& display = *flag.SceneObject().Find("infor");
    if (c.below) {
      EXPECT_LT(display.WorldPosition().y + 0.6f, c.y) << "wholly under the flag's feet";
    } else {
      EXPECT_GT(display.WorldPosition().y - 0.6f, c.y + 1) << "over the flag";
    }
  }
}

// With the camera low (its hero down on the ground), even a flag on a middle
// board would have its display past the top: it goes under the feet, and
// back over them once the camera rises again.
TEST_F(FlagTest, TheDisplayFollowsWhereTheViewsTopStands) {
  engine::Node& camera = AddNode("Camera");
  camera.AddComponent<engine::Camera>();
  camera.SetWorldPosition({0, -3});
  FlagCtrl& flag = Place(2, 0.5f);
  EXPECT_TRUE(flag.DisplayBelow());
  camera.SetWorldPosition({0, 3});
  Step();
  EXPECT_FALSE(flag.DisplayBelow());
  camera.SetWorldPosition({0, -3});
  Step();
  EXPECT_TRUE(flag.DisplayBelow());
}

// The kill feed reaches deeper than the banner, at the screen's right: a
// flag there keeps its countdown clear of it by going under its feet.
TEST_F(FlagTest, AFlagUnderTheKillFeedShowsItsDisplayUnderItsFeet) {
  engine::Node& camera = AddNode("Camera");
  auto& view = camera.AddComponent<engine::Camera>();
  camera.SetWorldPosition({0, 3});
  const float right_edge = view.HalfHeight() * view.Aspect();
  EXPECT_FALSE(Place(2, 0.3f, 0).DisplayBelow()) << "in the middle, under the banner's line";
  EXPECT_TRUE(Place(2, 0.3f, right_edge - 2).DisplayBelow()) << "at the right, under the kill feed";
}

TEST_F(FlagTest, AFlagMadeAgainFromABrokenOffCopyShowsItsCountdown) {
  FlagCtrl& first = Place();
  first.UpdateFlag(Taking(3));
  GAM::GAM26_Push broken;
  broken.State = FlagCtrl::kBrokenOff;
  first.UpdateFlag(broken);
  // Both copies of the pool are used once, so the third flag is on a reused one.
  Place();
  FlagCtrl& third = Place();
  EXPECT_TRUE(third.DisplayShown());
  EXPECT_FLOAT_EQ(third.RingFill(), 1);
  EXPECT_TRUE(third.Locked());
  Seconds(0.1);
  EXPECT_EQ(third.Text(), "Unlock 4.9");
}

TEST_F(FlagTest, ThePointerKeepsItsDirectionWithinTwoUnitsOfTheFlag) {
  view_->CreateCharacter(1, 0, Player(1, 0, -4));
  GAM::GAM25_Push flag;
  flag.Position = {0, 5};
  view_->OnSpawnFlag(flag);
  Step();
  const float from_afar = view_->FlagPointer()->ArrowAngle();
  EXPECT_NEAR(from_afar, 45, 0.5f);                             // (-4, 1) to (0, 5)
  world_->FindPlayer(1)->Transform().SetWorldPosition({1, 4});  // 1.4 units away, to its right
  Step();
  EXPECT_NEAR(view_->FlagPointer()->ArrowAngle(), from_afar, 0.01f);
}

}  // namespace
