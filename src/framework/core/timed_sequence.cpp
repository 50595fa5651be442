/*
 * Runs numbered steps from a routine that waits between them, with Advance as the one place that
 * decides what comes next. Both the paced routine and Finish call Advance on the same shared
 * State, so skipping continues from the step the pacing had reached. The `ended` flag closes the
 * sequence for both.
 */
#include "framework/core/timed_sequence.h"

#include "engine/scene/routine_scheduler.h"
#include "engine/services/utf8.h"

namespace framework {

// Shared by the TimedSequence and its routine's frame, so it outlives whichever lets go first.
// `next` is the index of the first step not yet run.
struct TimedSequence::State {
  int count = 0;
  int next = 0;
  double interval = 0;
  std::function<void(int)> step;
  std::function<void()> on_done;
  engine::RoutineId routine;
  bool ended = false;
};

namespace {

// Runs the next step, or the end action after the last; false once ended.
bool Advance(TimedSequence::State& state) {
  if (state.ended) return false;
  if (state.next < state.count) {
    // `next` moves on before the call, so a step that calls Finish continues with the following
    // step and does not run itself again.
    state.step(state.next++);
    if (state.ended) return false;  // the step finished or stopped the sequence itself
    // With a count of 3, steps 0 and 1 return true here and step 2 falls through to the end action
    // without another wait. A count of 0 goes straight to the end action.
    if (state.next < state.count) return true;
  }
  // Set before the end action, so a Finish made from inside it cannot run it twice.
  state.ended = true;
  if (state.on_done) state.on_done();
  return false;
}

// Takes the pointer by value: the coroutine frame then owns a share of the State across its waits.
engine::Routine Pace(std::shared_ptr<TimedSequence::State> state) {
  while (Advance(*state)) co_await engine::Seconds(state->interval);
}

}  // namespace

TimedSequence::~TimedSequence() { Stop(); }

void TimedSequence::Start(engine::Component& owner, int count, double interval_seconds,
                          std::function<void(int)> step, std::function<void()> on_done) {
  Stop();
  // Advance calls `step` without a test, and an empty std::function would throw.
  if (!step) step = [](int) {};
  state_ = std::make_shared<State>(State{count, 0, interval_seconds, std::move(step), std::move(on_done)});
  // This local share keeps the State alive for the assignment below, even if step 0 calls Stop and
  // clears state_.
  auto state = state_;
  state->routine = owner.StartRoutine(Pace(state));
}

void TimedSequence::Type(engine::Component& owner, const std::string& text,
                         std::function<void(const std::string&)> show, std::function<void()> on_done) {
  // Counts characters, not bytes: "abc" shows "a", "ab" and "abc" at 0, 0.05 and 0.1 seconds. An
  // empty text shows nothing and goes to the end action.
  Start(
      owner, static_cast<int>(engine::Utf8::Length(text)), kCharacterSeconds,
      [text, show = std::move(show)](int index) {
        if (show) show(engine::Utf8::Left(text, static_cast<size_t>(index) + 1));
      },
      std::move(on_done));
}

void TimedSequence::Finish() {
  if (!state_) return;
  // Keeps the State alive while the loop runs, since a step may call Stop or Start and replace
  // state_.
  auto state = state_;
  engine::RoutineScheduler::Current().Stop(state->routine);
  while (Advance(*state)) {
  }
}

void TimedSequence::Stop() {
  if (!state_) return;
  // Marked before the reset, so an Advance still under way through another share sees the end and
  // runs nothing more.
  state_->ended = true;
  engine::RoutineScheduler::Current().Stop(state_->routine);
  state_.reset();
}

bool TimedSequence::Running() const {
  // The scheduler is asked as well, because a routine that ends with its owner leaves `ended`
  // false.
  return state_ && !state_->ended && engine::RoutineScheduler::Current().IsRunning(state_->routine);
}

}  // namespace framework
