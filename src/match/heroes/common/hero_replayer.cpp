/*
 * Runs a replayed cast's timed steps as a routine on the replica's own scene object.
 */
#include "match/heroes/common/hero_replayer.h"

namespace Ravok::Controller {

void HeroReplayer::Cast(std::vector<CastTimeline::Step> steps) {
  if (!HasSceneObject()) return;
  // An empty `locked`: the replica has no controls to wait for.
  StartRoutine(CastTimeline::Play(std::move(steps), {.life = life_, .object = &SceneObject(), .locked = {}}));
}

}  // namespace Ravok::Controller
