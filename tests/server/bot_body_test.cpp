// The computer player's body: the client's jump figures, one-way platforms
// taken from below and dropped through, walls, and the ways across a map
// found by trying leaps with that body.
#include <gtest/gtest.h>

#include <algorithm>

#include "server/bots/bot_body.h"
#include "server/bots/platform_graph.h"

namespace {

using server::bots::BotBody;
using server::bots::Motion;
using server::bots::PlatformGraph;
using server::match::Platform;

// A floor from x -10 to 10 with its top at 0, a soft board 3 up, and a wall
// standing on the floor from x 5.
const std::vector<Platform> kYard = {
    {{-10, -4, 20, 4}, false},
    {{-3, 2.75f, 6, 0.25f}, true},
    {{5, 0, 1, 6}, false},
};

BotBody Standing(float x, float top) {
  BotBody body(&kYard);
  body.SetJump(15, 2);
  body.Place({x, top});
  return body;
}

int StepsUntilLanded(BotBody& body, float walk = 0, int limit = 500) {
  int steps = 0;
  do {
    body.Step(walk);
    ++steps;
  } while (!body.OnGround() && steps < limit);
  return steps;
}

TEST(BotBodyTest, AJumpHasTheClientsHeightAndLengthAndRepeatsOnlyInTheAir) {
  BotBody body = Standing(-8, 0);
  ASSERT_TRUE(body.OnGround());
  ASSERT_TRUE(body.PressJump());
  EXPECT_EQ(body.Step(0), BotBody::Deed::WindUp);
  int wind_up = 1;
  while (body.Step(0) != BotBody::Deed::Jump) ++wind_up;
  EXPECT_EQ(wind_up, 5);  // 100 ms at 20 ms a step
  float peak = 0;
  int air = 1;
  while (!body.OnGround() && air < 500) {
    body.Step(0);
    peak = std::max(peak, body.Feet().y);
    ++air;
  }
  EXPECT_NEAR(peak, 3.67f, 0.05f);
  EXPECT_NEAR(air * BotBody::kStep, 1.0f, 0.06f);

  // A second press in the air jumps again; a third is refused until landing.
  BotBody twice = Standing(-8, 0);
  twice.PressJump();
  for (int i = 0; i < 20; ++i) twice.Step(0);
  EXPECT_TRUE(twice.PressJump());
  EXPECT_EQ(twice.Step(0), BotBody::Deed::Jump);
  for (int i = 0; i < 15; ++i) twice.Step(0);
  EXPECT_FALSE(twice.PressJump());
  EXPECT_FALSE(twice.OnGround());
}

TEST(BotBodyTest, SoftBoardsAreTakenFromBelowAndDroppedThrough) {
  // Up through the board at x 0, landing on its top.
  BotBody body = Standing(0, 0);
  body.PressJump();
  for (int i = 0; i < 10; ++i) body.Step(0);
  StepsUntilLanded(body);
  EXPECT_FLOAT_EQ(body.Feet().y, 3);
  EXPECT_TRUE(kYard[body.Support()].soft);

  // A drop goes through it to the floor; a drop on the floor is refused.
  EXPECT_TRUE(body.PressDrop());
  EXPECT_EQ(body.Step(0), BotBody::Deed::Drop);
  StepsUntilLanded(body);
  EXPECT_FLOAT_EQ(body.Feet().y, 0);
  EXPECT_FALSE(body.PressDrop());
}

TEST(BotBodyTest, WallsStopWalkingAndPushesEndAfterAMoment) {
  BotBody body = Standing(3, 0);
  for (int i = 0; i < 50; ++i) body.Step(5);
  EXPECT_FLOAT_EQ(body.Feet().x, 5 - BotBody::kHalfWidth);

  BotBody pushed = Standing(-5, 0);
  pushed.Push({8, 0});
  EXPECT_TRUE(pushed.Knocked());
  for (int i = 0; i < 5; ++i) pushed.Step(-5);  // walking is ignored while the push carries it
  EXPECT_NEAR(pushed.Feet().x, -5 + 8 * 0.1f, 1e-3f);
  pushed.Step(0);
  float stopped = pushed.Feet().x;
  pushed.Step(0);
  EXPECT_FLOAT_EQ(pushed.Feet().x, stopped);
}

TEST(PlatformGraphTest, FindsWaysUpAndDownAndAroundTheWall) {
  PlatformGraph graph(kYard, -10, Motion{5, 15, 2});
  auto on_floor_left = graph.SurfaceUnder({-8, 0});
  auto on_board = graph.SurfaceUnder({0, 3});
  auto on_wall = graph.SurfaceUnder({5.5f, 6});
  auto behind_wall = graph.SurfaceUnder({8, 0});
  ASSERT_TRUE(on_floor_left && on_board && on_wall && behind_wall);
  EXPECT_NE(*on_floor_left, *behind_wall);  // the wall splits the floor
  for (auto [from, to] : {std::pair{*on_floor_left, *on_board},
                          {*on_board, *on_floor_left},
                          {*on_floor_left, *behind_wall},
                          {*behind_wall, *on_wall}}) {
    auto route = graph.Plan(from, graph.Surfaces()[from].left, to, graph.Surfaces()[to].right);
    ASSERT_TRUE(route) << from << " to " << to;
    EXPECT_TRUE(route->first);
    EXPECT_LT(route->seconds, 8);
  }
  // Too weak a jump cannot top a wall 6 high.
  PlatformGraph weak(kYard, -10, Motion{5, 8, 1});
  EXPECT_FALSE(weak.Plan(*weak.SurfaceUnder({-8, 0}), -8, *weak.SurfaceUnder({5.5f, 6}), 5.5f));
}

}  // namespace
