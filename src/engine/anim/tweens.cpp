/*
 * Advances the running tweens once a frame and ends them. A step takes each tween through its
 * delay and passes, then sweeps those that are done or have lost their target. Callbacks may
 * start, kill or clear tweens in the middle of a step, so new tweens wait in a second list and
 * ended ones are just marked until the loop is over. Finish is the common way out for a last pass
 * and for a kill.
 */
#include "engine/anim/tweens.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "engine/scene/clock.h"
#include "engine/services/log.h"

namespace engine {
namespace {

struct Runner {
  std::vector<std::shared_ptr<TweenState>> running;
  std::vector<std::shared_ptr<TweenState>> incoming;  // started during a step
  bool stepping = false;
};

Runner& TheRunner() {
  static Runner runner;
  return runner;
}

bool Counts(const TweenState& tween) { return !tween.done && tween.TargetAlive(); }

template <typename Call>
void ForTarget(const Object& target, Call call) {
  Runner& runner = TheRunner();
  // A copy: completion callbacks may start tweens.
  std::vector<std::shared_ptr<TweenState>> all = runner.running;
  all.insert(all.end(), runner.incoming.begin(), runner.incoming.end());
  // Tested as the loop reaches each tween, so one ended by an earlier tween's callback is skipped.
  for (auto& tween : all)
    if (Counts(*tween) && tween->target == target.SharedAnchor()) call(*tween);
}

template <typename Test>
bool Any(Test test) {
  Runner& runner = TheRunner();
  for (auto* list : {&runner.running, &runner.incoming})
    for (auto& tween : *list)
      if (Counts(*tween) && test(*tween)) return true;
  return false;
}

// Passes count from 0, so under Yoyo 0 and 2 run forward and 1 and 3 backward.
bool Forward(const TweenState& tween, int pass) {
  return tween.loop_mode == LoopMode::Restart || pass % 2 == 0;
}

void Begin(TweenState& tween) {
  if (tween.begun) return;
  tween.begun = true;
  tween.track->Begin();
}

// `fraction` of the current pass; a backward (yoyo) pass runs the ease in reverse.
void ApplyAt(TweenState& tween, float fraction) {
  // A quarter into a backward pass the ease is read at 0.75, so the value retraces the forward
  // curve.
  float progress = Forward(tween, tween.pass) ? Eased(tween.ease, fraction) : Eased(tween.ease, 1 - fraction);
  tween.track->Apply(progress, tween.snap);
}

void Advance(TweenState& tween, float seconds) {
  if (tween.waited < tween.delay) {
    tween.waited += seconds;
    if (tween.waited < tween.delay) return;
    // Time beyond the delay goes to the first pass: delay 0.5, waited 0.4 and a step of 0.3 leave
    // 0.2.
    seconds = tween.waited - tween.delay;
  }
  Begin(tween);
  tween.pass_time += seconds;
  // A long frame may cross several passes.
  for (;;) {
    if (tween.duration > 0 && tween.pass_time < tween.duration) {
      ApplyAt(tween, tween.pass_time / tween.duration);
      return;
    }
    ++tween.pass;
    // With a duration of 1, a pass time of 2.3 crosses two passes and leaves 0.3 in the third.
    tween.pass_time = tween.duration > 0 ? tween.pass_time - tween.duration : 0;
    if (tween.loops >= 0 && tween.pass >= tween.loops) {
      Tweens::Finish(tween, true);
      return;
    }
    // Without this return an endless tween of no length would loop here forever. A finite one uses
    // up a pass a step, so three loops end on the third step.
    if (tween.duration <= 0) {  // endless and without length: rests at the start of a pass
      ApplyAt(tween, 0);
      return;
    }
  }
}

}  // namespace

void Tweens::StepFrame() {
  const Clock& clock = Clock::Current();
  Step(clock.DeltaTime(), clock.UnscaledDeltaTime());
}

void Tweens::Step(float game_seconds, float real_seconds) {
  Runner& runner = TheRunner();
  runner.stepping = true;
  for (size_t i = 0; i < runner.running.size(); ++i) {
    std::shared_ptr<TweenState> tween = runner.running[i];  // kept alive through its callbacks
    if (tween->done) continue;
    if (!tween->TargetAlive()) {
      tween->done = true;
      continue;
    }
    // Comes after the target check, so a paused tween still ends with its target, but before the
    // yield check, which waits until it is resumed.
    if (tween->paused) continue;
    if (tween->begun && tween->track->SetElsewhere()) {
      tween->done = true;
      continue;
    }
    try {
      Advance(*tween, tween->unscaled ? real_seconds : game_seconds);
    } catch (const std::exception& error) {
      tween->done = true;
      Log::Error("Tweens", "a tween failed and ended: {}", error.what());
    }
  }
  runner.stepping = false;
  std::erase_if(runner.running, [](const auto& tween) { return tween->done || !tween->TargetAlive(); });
  for (auto& tween : runner.incoming) runner.running.push_back(std::move(tween));
  runner.incoming.clear();
}

void Tweens::Finish(TweenState& tween, bool complete) {
  if (tween.done) return;
  // Set before the callback runs, so a callback that kills its own target's tweens cannot complete
  // this one twice.
  tween.done = true;
  if (!complete || !tween.TargetAlive()) return;
  try {
    Begin(tween);
    // Two Yoyo passes end on pass 1, a backward one, so the value finishes at its start; three
    // finish at the goal.
    int last = tween.loops < 0 ? tween.pass : tween.loops - 1;
    tween.track->Apply(Forward(tween, last) ? 1.0f : 0.0f, tween.snap);
    if (tween.on_complete) {
      // Moved to a local so that its captures go when the call ends, even if a handle keeps the
      // state.
      auto call = std::move(tween.on_complete);
      call();
    }
  } catch (const std::exception& error) {
    Log::Error("Tweens", "a tween's completion failed: {}", error.what());
  }
}

void Tweens::Add(std::shared_ptr<TweenState> tween) {
  Runner& runner = TheRunner();
  (runner.stepping ? runner.incoming : runner.running).push_back(std::move(tween));
}

void Tweens::Kill(const Object& target, bool complete) {
  ForTarget(target, [complete](TweenState& tween) { Finish(tween, complete); });
}

bool Tweens::Has(const Object& target) {
  return Any([&](const TweenState& tween) { return tween.target == target.SharedAnchor(); });
}

void Tweens::Pause(const Object& target) {
  ForTarget(target, [](TweenState& tween) { tween.paused = true; });
}

void Tweens::Resume(const Object& target) {
  ForTarget(target, [](TweenState& tween) { tween.paused = false; });
}

size_t Tweens::Count() {
  Runner& runner = TheRunner();
  size_t count = 0;
  for (auto* list : {&runner.running, &runner.incoming})
    count += static_cast<size_t>(
        std::count_if(list->begin(), list->end(), [](const auto& t) { return Counts(*t); }));
  return count;
}

void Tweens::Clear() {
  Runner& runner = TheRunner();
  // Marking them done first turns off handles still held outside; no completion is called.
  for (auto* list : {&runner.running, &runner.incoming})
    for (auto& tween : *list) tween->done = true;
  if (runner.stepping) return;  // swept at the end of the step
  runner.running.clear();
  runner.incoming.clear();
}

}  // namespace engine
