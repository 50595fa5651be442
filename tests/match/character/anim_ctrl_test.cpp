// The animation wrapper over a small hero-like rig.
#include "match/character/anim_ctrl.h"

#include <gtest/gtest.h>

#include "engine/anim/rig_loader.h"
#include "engine/anim/skeleton_renderer.h"
#include "match/match_fixture.h"

namespace {

using Ravok::Controller::AnimCtrl;

// Calls AnimCtrl and reads the effect from the skeleton's tracks: track 0 carries the base
// animation and track 1 the overlay over it. Time moves only when Play updates the skeleton, so
// each check falls at a known moment. The constructor writes the rig before SetRig names it.
class AnimCtrlTest : public testing_support::MatchFixture {
 protected:
  AnimCtrlTest() {
    WriteLittleRig();
    hero_.SetLocalPosition({2, 1});
    skeleton_.SetRig("rigs/little");
    target_.SetLocalPosition({4, 0});
  }
  // The loader's rigs are shared static state, so the little rig is dropped before another test
  // runs.
  ~AnimCtrlTest() override { engine::RigLoader::Clear(); }
  engine::Skeleton& Tracks() { return skeleton_.GetSkeleton(); }
  // Plays `seconds` in frames of 0.05 s.
  void Play(float seconds) {
    // The margin keeps float rounding from adding a frame: 0.2 s is four updates even if four
    // steps of 0.05 add up to slightly less than 0.2.
    for (float t = 0; t < seconds - 1e-4f; t += 0.05f) Tracks().Update(0.05f);
  }

  // Declared first because the two references below are initialised from it.
  engine::Node& hero_ = AddNode("Hero");
  engine::SkeletonRenderer& skeleton_ =
      hero_.AddChild("SkeletonRender").AddComponent<engine::SkeletonRenderer>();
  engine::Node& target_ = hero_.AddChild("Target");
};

TEST_F(AnimCtrlTest, TheBaseAnimationChangesOnlyWhenAnotherIsAskedFor) {
  AnimCtrl anim(skeleton_, target_);
  anim.PlayNewStableAnimation("run", true);
  engine::Skeleton::TrackEntry* started = Tracks().Current(0);
  Play(0.2f);
  anim.PlayNewStableAnimation("run", false);  // already playing: neither restarted nor changed
  EXPECT_EQ(Tracks().Current(0), started);
  EXPECT_TRUE(started->loop);
  EXPECT_GT(started->time, 0.1f);
  // A chain: "jump_start" once, then "idle" looped.
  anim.PlayNewStableAnimation("jump_start", false, "idle");
  Play(0.3f);
  EXPECT_EQ(Tracks().CurrentName(0), "idle");
  EXPECT_TRUE(Tracks().Current(0)->loop);
}

TEST_F(AnimCtrlTest, OverlaysReplaceEachOtherAndClearThemselves) {
  AnimCtrl anim(skeleton_, target_);
  anim.PlayNewStableAnimation("run", true);
  anim.AddStableAnimation("t2_hit", false, true);
  Play(0.1f);
  anim.AddStableAnimation("t2_hit", false, true);  // a second shot replaces the first at once
  EXPECT_LT(Tracks().Current(1)->time, 1e-4f);
  Play(0.3f);
  EXPECT_EQ(Tracks().CurrentName(1), "");
  EXPECT_EQ(Tracks().CurrentName(0), "run");

  // With two names, the second follows the first on the overlay track and then clears itself: it
  // is current after 0.3 s and gone after 0.6 s.
  anim.AddStableAnimation("t2_hit", "jump_start");
  Play(0.3f);
  EXPECT_EQ(Tracks().CurrentName(1), "jump_start");
  Play(0.3f);
  EXPECT_EQ(Tracks().CurrentName(1), "");
}

TEST_F(AnimCtrlTest, ACountedOverlayLoopsItsCountAndANewCallRestartsIt) {
  AnimCtrl anim(skeleton_, target_);
  anim.AddAnimationInTime("t2_hit", 3);
  Play(0.55f);  // two loops
  EXPECT_EQ(anim.CountLoopAnim(), 2);
  // The count starts again from 0, so three full loops are due. Had the old 2 been kept, the
  // overlay would have ended within the next 0.55 s, where it is still playing.
  anim.AddAnimationInTime("t2_hit", 3);
  EXPECT_EQ(anim.CountLoopAnim(), 0);
  Play(0.55f);
  EXPECT_EQ(Tracks().CurrentName(1), "t2_hit");
  Play(0.3f);
  EXPECT_EQ(anim.CountLoopAnim(), 3);
  EXPECT_EQ(Tracks().CurrentName(1), "");
}

TEST_F(AnimCtrlTest, TheAimBoneFollowsItsTargetAndTheGunTipIsInTheWorld) {
  AnimCtrl anim(skeleton_, target_);
  Tracks().Pose();
  // Target at (4, 0) from the hero: 400 rig units out at the default 0.01.
  engine::Vec2 aim = Tracks().BonePosition("gun_target");
  EXPECT_NEAR(aim.x, 400, 1e-2);
  EXPECT_NEAR(aim.y, 0, 1e-2);
  engine::Vec2 tip = anim.GunTipPoint();
  // The hero stands at (2, 1), so the tip is (0.4, 0.5) away from it, or 40 and 50 rig units at
  // 0.01.
  EXPECT_NEAR(tip.x, 2.4f, 1e-4);
  EXPECT_NEAR(tip.y, 1.5f, 1e-4);
  anim.SetTimeScale(0);
  anim.SetOpacity(0.5f);
  EXPECT_EQ(Tracks().TimeScale(), 0);
  EXPECT_EQ(Tracks().GetColor().a, 0.5f);

  // Without a skeleton: the origin, and no call fails.
  auto lost = std::make_unique<AnimCtrl>(skeleton_);
  // Takes the renderer away while the wrapper lives on. skeleton_ and Tracks() must not be used
  // after this, so the last calls go through lost.
  skeleton_.GetNode().DestroyNow();
  EXPECT_EQ(lost->GunTipPoint(), (engine::Vec2{}));
  lost->PlayNewStableAnimation("run", true);
  lost->AddStableAnimation("t2_hit", false, true);
}

}  // namespace
