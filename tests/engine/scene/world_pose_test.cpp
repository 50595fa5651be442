/*
 * Points a node's right or up axis in a world direction and checks how mirroring, tilt and the
 * parents' poses combine. Hero supplies a small chain of nodes, in which turning the root also
 * moves the pivot and the probe below it. Results are compared within a small tolerance, as they
 * pass through rotations.
 */
#include "engine/scene/world_pose.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/node.h"

using namespace engine;

namespace {

// Needs a vector that isn't zero, since it divides by the length.
Vec2 Unit(Vec2 v) { return v / v.Length(); }

void ExpectNear(Vec2 actual, Vec2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// A hero's skeleton root under its body, with the aim pivot and a probe point below it.
struct Hero {
  // The order of these members matters: each reference is set from a node declared above it. The
  // children are references into this body's tree, so a copied Hero would still point into the
  // first one.
  Node body{"Body"};
  Node& root = body.AddChild("SkeletonRender");
  Node& pivot = root.AddChild("DirectionFire");
  Node& probe = root.AddChild("WallCheck");
  Hero() {
    body.SetLocalPosition({5, 2});
    probe.SetLocalPosition({0.6f, 0.2f});
  }
};

TEST(WorldPose, ARightAxisPointingLeftMirrorsTheNodeAndItsChildrenWithoutTurningThemOver) {
  Hero hero;
  SetWorldRight(hero.root, {-1, 0});
  EXPECT_TRUE(IsMirrored(hero.root));
  ExpectNear(WorldRight(hero.root), {-1, 0}, "right axis");
  ExpectNear(WorldUp(hero.root), {0, 1}, "still upright");
  EXPECT_NEAR(WorldAngle(hero.root), 0, 1e-4f);
  // The probe is 0.6 in front of the body at x = 5, so mirroring moves it from 5.6 to 4.4. Its
  // height, 2 + 0.2, stays.
  ExpectNear(hero.probe.WorldPosition(), {5 - 0.6f, 2.2f}, "the probe point checks the wall on the left");
  EXPECT_TRUE(IsMirrored(hero.pivot));

  SetWorldRight(hero.root, {3, 0});  // any length
  EXPECT_FALSE(IsMirrored(hero.root));
  ExpectNear(hero.probe.WorldPosition(), {5.6f, 2.2f}, "facing right again");

  // The drone: mirrored and tilted at once.
  SetWorldRight(hero.root, {-0.9f, 0.3f});
  EXPECT_TRUE(IsMirrored(hero.root));
  ExpectNear(WorldRight(hero.root), Unit({-0.9f, 0.3f}), "mirror and tilt");
}

TEST(WorldPose, TheAimPivotsWorldUpAxisFollowsTheAimUnderEitherFacing) {
  const Vec2 aims[] = {{1, 0}, {0, 1}, {-1, 1}, {0.3f, -2}, {-1, 0}};
  for (bool facing_left : {false, true}) {
    for (Vec2 aim : aims) {
      Hero hero;
      hero.body.SetRotation(10);  // a tilted body changes nothing
      // The facing comes before the aim, because turning the root carries the pivot along and
      // would change an aim already set.
      SetWorldRight(hero.root, facing_left ? Vec2{-1, 0} : Vec2{1, 0});
      SetWorldUp(hero.pivot, aim);
      ExpectNear(WorldUp(hero.pivot), Unit(aim), facing_left ? "facing left" : "facing right");
      EXPECT_EQ(IsMirrored(hero.pivot), facing_left) << "aiming keeps the mirror";
    }
  }
}

TEST(WorldPose, ZeroVectorsAndCollapsedNodesGiveNoNaN) {
  Hero hero;
  SetWorldRight(hero.root, {-1, 0});
  SetWorldUp(hero.pivot, {1, 1});
  Vec2 before = WorldUp(hero.pivot);
  SetWorldUp(hero.pivot, {0, 0});  // a snapshot's direction may be zero
  SetWorldRight(hero.root, {0, 0});
  // One NaN part is enough for the whole direction to be ignored, even though the other is usable.
  SetWorldRight(hero.root, {NAN, 1});
  ExpectNear(WorldUp(hero.pivot), before, "unchanged");
  EXPECT_TRUE(IsMirrored(hero.root));

  hero.root.SetScale(0);  // hidden
  // At scale 0 there is no direction left to measure, so the axes fall back to plain up and right.
  ExpectNear(WorldUp(hero.pivot), {0, 1}, "collapsed up");
  ExpectNear(WorldRight(hero.pivot), {1, 0}, "collapsed right");
  EXPECT_FALSE(std::isnan(WorldAngle(hero.pivot)));
}

}  // namespace
