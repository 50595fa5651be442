// The orbit, roll and tether motions of the heroes' shared blocks, on bare
// nodes: where each puts its objects frame by frame, and when it is over.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/sprite_renderer.h"
#include "framework/game_fixture.h"
#include "match/heroes/common/orbit_motion.h"
#include "match/heroes/common/roll_motion.h"
#include "match/heroes/common/tether_motion.h"

namespace {

using namespace Ravok::Controller;

class Motions : public testing_support::GameFixture {};

TEST_F(Motions, AnOrbitTakesEveryChildAndTurnsEachAtItsOwnSpeed) {
  engine::Node& field = AddNode("Field");
  for (const char* name : {"a", "b", "c"}) field.AddChild(name);
  field.SetWorldPosition({5, 5});
  OrbitMotion orbit;
  orbit.Start(field);
  ASSERT_EQ(orbit.Count(), 3U);
  for (size_t i = 0; i < 3; ++i) {
    engine::Vec2 at = field.Child(i).LocalPosition();
    EXPECT_NEAR(at.x, std::sin(15.0f * (i + 1)) * (i + 1), 1e-4);
    EXPECT_NEAR(at.y, std::cos(15.0f * (i + 1)) * (i + 1), 1e-4);
  }
  orbit.Step(0.1f);
  for (size_t i = 0; i < 3; ++i) {
    float angle = 15.0f * (i + 1) + (5 + 0.5f * i) * 0.1f;
    EXPECT_NEAR(field.Child(i).LocalPosition().x, std::sin(angle) * (i + 1), 1e-4);
    EXPECT_NEAR(field.Child(i).LocalPosition().y, std::cos(angle) * (i + 1), 1e-4);
  }
  OrbitMotion empty;
  empty.Start(AddNode("Bare"));
  empty.Step(0.1f);
  EXPECT_EQ(empty.Count(), 0U);
}

TEST_F(Motions, ARollGoesAlongItsHeadingUntilStoppedAndIsOverBelowTheFloor) {
  engine::Node& bomb = AddNode("Bomb");
  bomb.SetWorldPosition({0, 1});
  RollMotion roll;
  EXPECT_TRUE(roll.Step(bomb, {-1, 0}, 4, 0.5f));
  EXPECT_EQ(bomb.WorldPosition(), (engine::Vec2{-2, 1}));
  roll.stopped = true;
  EXPECT_TRUE(roll.Step(bomb, {-1, 0}, 4, 0.5f));
  EXPECT_EQ(bomb.WorldPosition(), (engine::Vec2{-2, 1}));
  bomb.SetWorldPosition({0, -10.5f});  // fallen off the map
  EXPECT_FALSE(roll.Step(bomb, {-1, 0}, 4, 0.5f));
}

class Tether : public testing_support::GameFixture {
 protected:
  Tether() {
    root_ = &AddNode("Hook");
    root_->AddChild("Head");
    line_ = &root_->AddChild("Line").AddComponent<engine::SpriteRenderer>();
    root_->SetLayer(11);
    tether_.Start(*root_, 10, 5);  // 10 a second, out to 5
  }
  // Frames of 0.1 s with the anchor at `anchor` until the hook is back.
  int Run(engine::Vec2 anchor, int limit = 100) {
    for (int frame = 1; frame <= limit; ++frame)
      if (!tether_.Step(anchor, 0.1f)) return frame;
    return -1;
  }
  engine::Node* root_ = nullptr;
  engine::SpriteRenderer* line_ = nullptr;
  TetherMotion tether_;
};

TEST_F(Tether, GoesOutToItsRangeThenBackAtTwiceTheSpeedOnItsStretchingLine) {
  EXPECT_EQ(root_->Child(0).Layer(), 11);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(tether_.Step({1, 2}, 0.1f));
  EXPECT_EQ(root_->WorldPosition(), (engine::Vec2{1, 2}));  // on the anchor
  EXPECT_NEAR(tether_.Reach(), 3, 1e-4);
  EXPECT_NEAR(line_->Size().x, 3, 1e-4);
  EXPECT_FLOAT_EQ(line_->Size().y, TetherMotion::kLineHeight);
  ASSERT_TRUE(tether_.Step({1, 2}, 0.1f));
  ASSERT_TRUE(tether_.Step({1, 2}, 0.1f));  // 5: at its range
  EXPECT_FALSE(tether_.GoingOut());
  // Back from 5 at 20 a second, 2 a frame: 3, 1, then home.
  EXPECT_EQ(Run({1, 2}), 3);
  EXPECT_LT(tether_.Reach(), TetherMotion::kEndDistance);
}

TEST_F(Tether, DragsWhatItCaughtAndLetsGoOfABodyThatIsGoneMeanwhile) {
  engine::Node& enemy = AddNode("Enemy");
  tether_.Step({0, 0}, 0.1f);
  tether_.Step({0, 0}, 0.1f);
  tether_.Catch(enemy);
  tether_.TurnBack();
  ASSERT_TRUE(tether_.Step({0, 0}, 0.05f));  // 2 - 1
  EXPECT_NEAR(enemy.WorldPosition().x, 1, 1e-4);
  enemy.SetActive(false);  // put away by its stage
  ASSERT_TRUE(tether_.Step({0, 0}, 0.02f));
  EXPECT_EQ(tether_.Caught(), nullptr);
  EXPECT_NEAR(enemy.WorldPosition().x, 1, 1e-4);

  engine::Node& other = AddNode("Other");
  tether_.Catch(other);
  other.Destroy();
  Step();
  EXPECT_GT(Run({0, 0}), 0);  // the hook still comes home
  EXPECT_EQ(tether_.Caught(), nullptr);
}

}  // namespace
