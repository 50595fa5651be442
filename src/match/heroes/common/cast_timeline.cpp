/*
 * Plays a row of steps as one coroutine, waiting only for the gap between step times and checking
 * the owner after each wait.
 */
#include "match/heroes/common/cast_timeline.h"

#include <algorithm>

#include "engine/scene/routine.h"

namespace Ravok::Controller {
engine::Routine CastTimeline::Play(std::vector<Step> steps, Owner owner) {
  double elapsed = 0;
  for (const Step& step : steps) {
    // Steps at 0, 0.5, 0.5 and 1.2 wait 0, 0.5, 0 and 0.7 seconds. A step out of order would run
    // late, without a wait.
    if (step.at > elapsed) {
      co_await engine::Seconds(step.at - elapsed);
      elapsed = step.at;
    }
    if (!Alive(owner)) co_return;
    if (step.act) step.act();
    if (step.hand_back && !(owner.locked && owner.locked())) step.hand_back();
  }
}

bool CastTimeline::Alive(const Owner& owner) {
  return !owner.life.expired() && static_cast<bool>(owner.object);
}

engine::RoutineId CastTimeline::Run(engine::Component& host, std::vector<Step> steps, Owner owner) {
  // The sort is stable, so steps with equal times keep the order they were given.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) { return a.at < b.at; });
  return host.StartRoutine(Play(std::move(steps), std::move(owner)));
}

}  // namespace Ravok::Controller
