#pragma once
// The timed rest of a shot or a skill: steps at given seconds after the
// cast (an animation, a sound, the shot itself, giving the controls back),
// the same for the caster's controller and for its replayers on other
// screens, each with its own row of steps.
//
// The steps run as a routine on the hero's pool, so a cast ends with the
// match scene, and runs on through its hero's death. Before each step the
// cast checks its owner: once the owner's object is gone it ends quietly.
// A step that hands the controls back does its other work but leaves the
// controls alone while `locked` holds (stunned, bound or dead): the lock's
// end, or the next set-up, gives them back instead.
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace Ravok::Controller {

class CastTimeline {
 public:
  struct Step {
    double at = 0;                    // seconds after the cast; steps run in this order
    std::function<void()> act;        // always, while the owner lives
    std::function<void()> hand_back;  // the controls' return: skipped while locked
  };
  struct Owner {
    std::weak_ptr<const void> life;       // the caster's token; expired (or none): the cast ends
    engine::Handle<engine::Node> object;  // its scene object; gone: the cast ends
    std::function<bool()> locked;         // empty: never locked
  };

  // Runs the steps on `host`; steps at 0 run inside this call. Returns the
  // routine, which StopRoutine on the host ends early.
  static engine::RoutineId Run(engine::Component& host, std::vector<Step> steps, Owner owner);
  // The steps as a routine, for a host of the caller's choosing (a hero's
  // own routine host); they must be in time order.
  static engine::Routine Play(std::vector<Step> steps, Owner owner);

  // Whether the owner still lives (its entity and its object).
  static bool Alive(const Owner& owner);
};

}  // namespace Ravok::Controller
