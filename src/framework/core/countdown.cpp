/*
 * Runs a count as a routine on its owner, which works out the seconds left from a fixed end time
 * after each wait. The routine holds the State too, so its callbacks outlive a Stop that drops the
 * Countdown's own reference.
 */
#include "framework/core/countdown.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/scene/clock.h"
#include "engine/scene/routine_scheduler.h"

namespace framework {

struct Countdown::State {
  double end_time = 0;  // game seconds
  Show show;
  Options options;
  engine::RoutineId routine;
  bool running = true;
};

namespace {

double Now() { return engine::Clock::Current().Time(); }

std::int64_t Left(double end_time) {
  // Rounds up, so 4.2 seconds left counts as 5; taking off 1e-9 keeps a rounding error from adding
  // a second, as 4.0000000001 gives 4.
  double left = std::ceil(end_time - Now() - 1e-9);
  return left > 0 ? static_cast<std::int64_t>(left) : 0;
}

engine::Routine Count(std::shared_ptr<Countdown::State> state) {
  // With 4.3 seconds left it shows 5 and waits 0.3; if a late frame resumes it at 2.9, it shows 3
  // and skips 4.
  for (std::int64_t left = Left(state->end_time); left > 0; left = Left(state->end_time)) {
    state->show(state->options.format(left));
    // Until the next whole second is reached.
    co_await engine::Seconds(state->end_time - static_cast<double>(left - 1) - Now());
  }
  // Cleared before the callbacks, so that Running is already false inside them.
  state->running = false;
  if (state->options.at_end == Countdown::AtEnd::ShowZero) state->show(state->options.format(0));
  if (state->options.on_end) state->options.on_end();
}

}  // namespace

Countdown::~Countdown() { Stop(); }

void Countdown::Start(engine::Component& owner, std::int64_t seconds, Show show) {
  Start(owner, seconds, std::move(show), Options());
}

void Countdown::Start(engine::Component& owner, std::int64_t seconds, Show show, Options options) {
  Stop();
  // Count calls format and show untested, so empty ones are filled in here.
  if (!options.format) options.format = &MinutesSeconds;
  if (!show) show = [](const std::string&) {};
  state_ = std::make_shared<State>(
      State{Now() + static_cast<double>(seconds), std::move(show), std::move(options)});
  auto state = state_;
  state->routine = owner.StartRoutine(Count(state));
}

void Countdown::Stop() {
  if (!state_) return;
  state_->running = false;
  engine::RoutineScheduler::Current().Stop(state_->routine);
  state_.reset();
}

bool Countdown::Running() const {
  return state_ && state_->running && engine::RoutineScheduler::Current().IsRunning(state_->routine);
}

std::int64_t Countdown::SecondsLeft() const { return Running() ? Left(state_->end_time) : 0; }

std::string Countdown::MinutesSeconds(std::int64_t seconds) {
  if (seconds < 0) seconds = 0;
  // 125 gives "02:05" and 6000 gives "100:00".
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

}  // namespace framework
