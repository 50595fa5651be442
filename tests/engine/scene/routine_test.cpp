/*
 * Runs coroutines on a component and checks when they go on, wait and end. The routines append to
 * a shared trace; a test starts them through the host component, moves time on with Step and
 * compares the trace or asks the scheduler whether an id still runs. Waits on frames, game time,
 * real time, conditions and nested routines are all used.
 */
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "support/expect_log.h"

using namespace engine;

namespace {

std::vector<std::string> trace;

Routine Inner() {
  trace.push_back("inner.1");
  co_await NextFrame();
  trace.push_back("inner.2");
}

Routine Outer() {
  trace.push_back("outer.1");
  co_await Inner();
  trace.push_back("outer.2");
  co_await Seconds(1.0);
  trace.push_back("outer.3");
}

// Takes the name by value so that the coroutine keeps its own copy across waits. The condition
// captures another copy and reads its length, so a string freed too early could show up here.
Routine WaitsForAName(std::string name) {
  auto named = [name] { return trace.size() >= 2 && name.size() > 20; };
  co_await Until(named);
  trace.push_back(name);
}

// A condition written inside the co_await does not compile (its captures would
// be freed twice); a named one does.
using Condition = decltype([] { return true; });
static_assert(!std::is_constructible_v<Until, Condition>);
static_assert(std::is_constructible_v<Until, Condition&>);

Routine Failing() {
  co_await NextFrame();
  throw std::runtime_error("routine broke");
}

struct Host : Component {
  QC_COMPONENT(Host)
};

struct Routines : ::testing::Test {
  Routines() {
    trace.clear();
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
    scene = &runtime.LoadSceneNow("Test");
    host = &scene->Root().AddChild("host").AddComponent<Host>();
  }
  Runtime runtime;
  Scene* scene = nullptr;
  Host* host = nullptr;
};

TEST_F(Routines, FirstStepRunsAtOnceAndNestedRoutinesForwardTheirWaits) {
  RoutineId id = host->StartRoutine(Outer());
  EXPECT_EQ(trace, (std::vector<std::string>{"outer.1", "inner.1"}));
  runtime.Step(0.1);
  EXPECT_EQ(trace.back(), "outer.2");  // the parent goes on in the step in which the child ended
  // The wait of one second began in the step above. Nine more steps reach about 0.9, still short;
  // the 0.11 after them makes 1.01, clear of rounding at exactly one second.
  for (int i = 0; i < 9; ++i) runtime.Step(0.1);
  EXPECT_EQ(trace.back(), "outer.2");
  runtime.Step(0.11);
  EXPECT_EQ(trace.back(), "outer.3");
  EXPECT_FALSE(RoutineScheduler::Current().IsRunning(id));
}

TEST_F(Routines, EndWithTheirOwnerAndWhenStopped) {
  RoutineId a = host->StartRoutine(Outer());
  // Switching the node off ends its routines for good: switching it on again doesn't take them up,
  // as the size of the trace shows below.
  host->GetNode().SetActive(false);
  EXPECT_FALSE(RoutineScheduler::Current().IsRunning(a));
  host->GetNode().SetActive(true);
  RoutineId b = host->StartRoutine(Outer());
  host->StopRoutine(b);
  runtime.Step(0.1);
  EXPECT_EQ(trace.size(), 4u);  // two first steps, nothing after
  RoutineId c = host->StartRoutine(Outer());
  host->GetNode().DestroyNow();
  EXPECT_FALSE(RoutineScheduler::Current().IsRunning(c));
}

TEST_F(Routines, ADelayedCallComesOnceOnTimeAndCanBeCancelled) {
  host->CallAfter(1.0, [] { trace.push_back("kept"); });
  RoutineId cancelled = host->CallAfter(1.0, [] { trace.push_back("cancelled"); });
  runtime.Step(0.5);
  host->StopRoutine(cancelled);
  runtime.Step(0.4);
  EXPECT_TRUE(trace.empty());
  runtime.Step(0.11);
  // The call is already due at 0.5 + 0.4 + 0.11 = 1.01. This further second would bring out a
  // second call, if there were one.
  runtime.Step(1.0);
  EXPECT_EQ(trace, (std::vector<std::string>{"kept"}));
}

TEST_F(Routines, AwaitsANamedConditionThatCapturesAString) {
  host->StartRoutine(WaitsForAName("a name long enough to live on the heap"));
  trace.push_back("one");
  // One entry so far and the condition wants two, so the routine keeps waiting in this step and
  // goes on in the next.
  runtime.Step(0.1);
  trace.push_back("two");
  runtime.Step(0.1);
  EXPECT_EQ(trace.back(), "a name long enough to live on the heap");
}

TEST_F(Routines, AnExceptionEndsOnlyThatRoutine) {
  // Both get through their first part here without an error; the exception comes in the Step
  // below.
  RoutineId bad = host->StartRoutine(Failing());
  RoutineId good = host->StartRoutine(Outer());
  testing_support::ExpectLoggedErrors expected(1, "routine broke");
  runtime.Step(0.1);
  EXPECT_FALSE(RoutineScheduler::Current().IsRunning(bad));
  EXPECT_TRUE(RoutineScheduler::Current().IsRunning(good));
}

TEST_F(Routines, TimeScaleSlowsGameSecondsButNotRealSeconds) {
  struct Local {
    static Routine Game() {
      co_await Seconds(1.0);
      trace.push_back("game");
    }
    static Routine Real() {
      co_await RealSeconds(1.0);
      trace.push_back("real");
    }
  };
  host->StartRoutine(Local::Game());
  host->StartRoutine(Local::Real());
  Clock::Current().SetTimeScale(0);
  // Eleven steps make 1.1 real seconds, while at scale 0 game time stands still, so only the
  // routine on real time gets through.
  for (int i = 0; i < 11; ++i) runtime.Step(0.1);
  Clock::Current().SetTimeScale(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"real"}));
}

}  // namespace
