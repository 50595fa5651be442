/*
 * Checks tweens by stepping a runtime through frames of chosen length and comparing the values
 * they leave on nodes and canvas groups. The fixture hooks Tweens::StepFrame into the runtime, so
 * a tween moves when Step() runs and not when it is created. Running tweens and the clock's time
 * scale are shared between tests, so the fixture clears the first on entry and resets the second
 * on exit. Expected values follow from elapsed time over duration, put through the easing curve.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas_group.h"

using namespace engine;

namespace {

struct Tweening : ::testing::Test {
  Tweening() {
    Tweens::Clear();
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    runtime.AddLateHook(Tweens::StepFrame);
    scene = &runtime.LoadSceneNow("Test");
    node = &scene->Root().AddChild("panel");
  }
  // One test stops the clock; without this reset, tests after it would see scaled tweens stand
  // still.
  ~Tweening() override { Clock::Current().SetTimeScale(1); }
  // Splits the time into equal frames, so frames must be above zero for anything to run.
  void Run(double seconds, int frames) {
    for (int i = 0; i < frames; ++i) runtime.Step(seconds / frames);
  }
  Runtime runtime;
  Scene* scene = nullptr;
  Node* node = nullptr;
};

TEST(Eases, EveryCurveStartsAtZeroEndsAtOneAndBackOvershoots) {
  for (Ease ease : {Ease::Linear, Ease::OutQuad, Ease::InQuad, Ease::InOutQuad, Ease::InBack, Ease::OutBack,
                    Ease::InOutBack, Ease::OutBounce, Ease::OutElastic}) {
    // Compared exactly, because a tween must start and land on its given values without a rounding
    // error.
    EXPECT_EQ(Eased(ease, 0), 0) << static_cast<int>(ease);
    EXPECT_EQ(Eased(ease, 1), 1) << static_cast<int>(ease);
  }
  EXPECT_LT(Eased(Ease::InBack, 0.2f), 0);     // pulls back before it goes
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);    // passes the end and settles
  EXPECT_LT(Eased(Ease::InOutBack, 0.1f), 0);  // both, unclamped
  EXPECT_GT(Eased(Ease::InOutBack, 0.9f), 1);
  // OutQuad at half time is 1 - 0.5 * 0.5 = 0.75; the tests below use this for tweens that name no
  // curve.
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_EQ(EaseByName("OutBack"), Ease::OutBack);
  EXPECT_EQ(EaseByName("outback"), std::nullopt);
}

TEST_F(Tweening, ScaleRunsOnOutQuadByDefaultAndLandsExactly) {
  node->SetScale(0.0f);
  Tween::Scale(*node, 1.0f, 0.2f);
  EXPECT_EQ(node->Scale().x, 0);  // nothing moves before the next frame
  runtime.Step(0.1);
  EXPECT_NEAR(node->Scale().x, 0.75f, 1e-5);
  runtime.Step(0.1);
  EXPECT_EQ(node->Scale(), (Vec2{1, 1}));
  EXPECT_FALSE(Tweens::Has(*node));
}

TEST_F(Tweening, CardFlipPassesThroughZeroOnOneAxis) {
  node->SetScale({-1, 1});
  // Linear is needed for the check at half time: the default curve would already stand at -1 + 2 *
  // 0.75 = 0.5 there instead of 0.
  Tween::ScaleX(*node, 1, 0.2f).Ease(Ease::Linear);
  runtime.Step(0.1);
  EXPECT_NEAR(node->Scale().x, 0, 1e-5);
  EXPECT_EQ(node->Scale().y, 1);
  runtime.Step(0.1);
  EXPECT_EQ(node->Scale().x, 1);
}

TEST_F(Tweening, CompletionMayStartATweenOnTheSameTarget) {
  node->SetScale(1.0f);
  int completions = 0;
  Tween::Scale(*node, 1.2f, 0.1f).OnComplete([&] {
    ++completions;
    EXPECT_FALSE(Tweens::Has(*node));  // the finished tween no longer counts
    Tween::Scale(*node, 1.0f, 0.1f).OnComplete([&] { ++completions; });
    EXPECT_TRUE(Tweens::Has(*node));
  });
  runtime.Step(0.1);
  // The tween started in the callback does not move in the frame that created it, so the first
  // one's end value is still in place.
  EXPECT_FLOAT_EQ(node->Scale().x, 1.2f);
  EXPECT_EQ(completions, 1);
  Run(0.1, 2);
  EXPECT_FLOAT_EQ(node->Scale().x, 1.0f);
  EXPECT_EQ(completions, 2);
  EXPECT_EQ(Tweens::Count(), 0u);
}

TEST_F(Tweening, ATweenEndsSilentlyWithItsTarget) {
  auto& group = node->AddChild("faded").AddComponent<CanvasGroup>();
  bool completed = false;
  Tween tween = Tween::Fade(group, 0, 0.3f).OnComplete([&] { completed = true; });
  Tween::Scale(*node, 2.0f, 0.3f).OnComplete([&] { completed = true; });
  runtime.Step(0.1);
  // The fade's target is a component on a child, so this also covers a target that goes because
  // its parent does.
  node->Destroy();
  Run(0.5, 5);
  EXPECT_FALSE(completed);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::Count(), 0u);
  tween.Kill(true);  // a handle that outlived its tween does nothing
  EXPECT_FALSE(completed);
}

TEST_F(Tweening, KillLetsAnImmediateValueWinAndMayComplete) {
  node->SetScale(1.0f);
  bool completed = false;
  Tween::Scale(*node, 2.0f, 0.3f).OnComplete([&] { completed = true; });
  runtime.Step(0.1);
  // Without a second argument the kill leaves the value where it is and skips the completion
  // callback.
  Tweens::Kill(*node);
  node->SetScale(0.0f);
  Run(0.3, 3);
  EXPECT_EQ(node->Scale(), (Vec2{0, 0}));
  EXPECT_FALSE(completed);

  Tween::MoveX(*node, 5, 1.0f).OnComplete([&] { completed = true; });
  // With true, the tween jumps to its end and completes at once; no frame is run between here and
  // the checks.
  Tweens::Kill(*node, true);
  EXPECT_EQ(node->LocalPosition().x, 5);
  EXPECT_TRUE(completed);
}

TEST_F(Tweening, AScaleSetDirectlyWinsOverARunningScaleTween) {
  node->SetScale(1.0f);
  bool completed = false;
  Tween::Scale(*node, 2.0f, 0.3f).OnComplete([&] { completed = true; });
  Tween::MoveX(*node, 5, 0.3f);
  runtime.Step(0.1);
  node->SetScale(0.0f);  // hidden at once, without a kill
  Run(0.3, 3);
  EXPECT_EQ(node->Scale(), (Vec2{0, 0}));
  EXPECT_FALSE(completed);
  EXPECT_EQ(node->LocalPosition().x, 5);  // other tweens on the node run on
  // One axis: the other may change under it.
  node->SetScale(1.0f);
  Tween::ScaleX(*node, -1.0f, 0.2f);
  runtime.Step(0.1);
  // Writes back the x the tween last set and changes y alone, so the tween on x has no reason to
  // give way.
  node->SetScale({node->Scale().x, 3});
  Run(0.2, 2);
  EXPECT_EQ(node->Scale(), (Vec2{-1, 3}));
}

TEST_F(Tweening, UnscaledTweensRunWhileTheGameIsStopped) {
  auto& group = node->AddComponent<CanvasGroup>();
  group.SetAlpha(0);
  node->SetScale(0.0f);
  Clock::Current().SetTimeScale(0);
  Tween::Fade(group, 1, 0.2f).Unscaled();
  Tween::Scale(*node, 1.0f, 0.2f);
  // 0.3 seconds is enough for either tween to finish. The scale tween stays at its start because
  // its clock stands still, yet it remains registered.
  Run(0.3, 3);
  EXPECT_EQ(group.Alpha(), 1);
  EXPECT_EQ(node->Scale().x, 0);
  EXPECT_TRUE(Tweens::Has(*node));
}

TEST_F(Tweening, WholeNumbersStepUpwardExactlyToTheGoal) {
  // Near nine quintillion, neighbouring doubles are 1024 apart, wider than the whole range counted
  // here. The sum therefore has to be made in whole numbers, with just the share of the 1000
  // worked out in floating point.
  constexpr int64_t kFrom = 9'000'000'000'000'000'000, kTo = kFrom + 1000;  // beyond a double's precision
  std::vector<int64_t> seen;
  Tween::Number(*node, kFrom, kTo, 1.0f, [&](int64_t n) { seen.push_back(n); }).Ease(Ease::Linear);
  Run(1.0, 60);
  ASSERT_GE(seen.size(), 30u);
  // 1000 / 60 is about 16.67 for the first of 60 frames, which rounds to 17.
  EXPECT_EQ(seen.front() - kFrom, 17);  // the first frame's share, rounded
  EXPECT_EQ(seen.back(), kTo);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GT(seen[i], seen[i - 1]) << "reported twice or backwards";
}

TEST_F(Tweening, DelayYoyoSnapAndPause) {
  Tween tween = Tween::MoveX(*node, 10, 1.0f).Ease(Ease::Linear).Delay(0.5f).Loops(2, LoopMode::Yoyo).Snap();
  // Uses up the delay exactly, so the move is about to begin but has not left 0.
  runtime.Step(0.5);
  EXPECT_EQ(node->LocalPosition().x, 0);
  runtime.Step(0.26);
  EXPECT_EQ(node->LocalPosition().x, 3);  // 2.6, snapped
  tween.Pause();
  Run(1.0, 4);
  EXPECT_EQ(node->LocalPosition().x, 3);
  EXPECT_TRUE(Tweens::Has(*node));  // paused still counts
  tween.Resume();
  runtime.Step(0.74 + 0.5);  // to the end of the first pass and half way back
  // The first pass had 0.74 seconds left after 0.26. The other 0.5 is half of the way back from
  // 10, and the paused second counted for nothing.
  EXPECT_EQ(node->LocalPosition().x, 5);
  runtime.Step(0.5);
  EXPECT_EQ(node->LocalPosition().x, 0);
  EXPECT_FALSE(tween.IsActive());
}

}  // namespace
