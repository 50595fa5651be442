/*
 * Follows a network reply from a listener into the routine scheduler. A listener wraps either a
 * routine or a plain callback, and Invoke turns both into a routine that ends only at the end of a
 * frame. The tests step the scheduler by hand to see when the handler runs and when the routine
 * finishes.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/routine_scheduler.h"
#include "framework/core/data_listener.h"
#include "framework/core_fixture.h"

using namespace framework;

namespace {

std::vector<std::string> trace;

// The parameters are taken by value, so the coroutine holds its own copies while it waits.
engine::Routine TwoFrames(std::uint8_t op_code, wire::Table data) {
  trace.push_back("reply " + std::to_string(op_code) + " with " + std::to_string(data.size()) + " keys");
  co_await engine::NextFrame();
  co_await engine::NextFrame();
  trace.push_back("handled");
}

class Listener : public testing_support::CoreFixture {
 protected:
  Listener() { trace.clear(); }
  engine::RoutineScheduler& scheduler = engine::RoutineScheduler::Current();
};

TEST_F(Listener, AResponseRoutineRunsItsStepsThenWaitsForTheEndOfThatFrame) {
  auto listener = DataListener::FromResponse(&TwoFrames);
  engine::RoutineId id = scheduler.Start(listener->Invoke(215, wire::Table{{3, std::int16_t{0}}}));
  // Start runs the routine up to its first wait, so the reply is recorded before a frame has
  // passed.
  EXPECT_EQ(trace, (std::vector<std::string>{"reply 215 with 1 keys"}));
  Frame();
  EXPECT_TRUE(scheduler.IsRunning(id));
  scheduler.StepFrame();  // the second frame's step: the handler ends, the end-of-frame wait begins
  EXPECT_EQ(trace.back(), "handled");
  EXPECT_TRUE(scheduler.IsRunning(id));
  // Stepped apart from the frame step, so the state between the two can be seen.
  scheduler.StepEndOfFrame();
  EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(Listener, APlainCallbackRunsInTheFirstStep) {
  auto listener = DataListener::FromCallback(
      [](std::uint8_t op_code, const wire::Table&) { trace.push_back("called " + std::to_string(op_code)); });
  engine::RoutineId id = scheduler.Start(listener->Invoke(7, {}));
  EXPECT_EQ(trace, (std::vector<std::string>{"called 7"}));
  // The callback has already returned, yet the routine lives on until the frame ends.
  EXPECT_TRUE(scheduler.IsRunning(id));
  Frame();
  EXPECT_FALSE(scheduler.IsRunning(id));
}

TEST_F(Listener, NoTwoListenersShareASenderId) {
  std::set<std::int32_t> ids;
  // Keeps all the listeners alive together, so the ids are compared among listeners that are still
  // waiting.
  std::vector<std::shared_ptr<DataListener>> waiting;
  for (int i = 0; i < 100; ++i) {
    waiting.push_back(DataListener::FromCallback([](std::uint8_t, const wire::Table&) {}));
    EXPECT_NE(waiting.back()->SenderId(), 0);
    ids.insert(waiting.back()->SenderId());
  }
  EXPECT_EQ(ids.size(), 100u);
}

}  // namespace
