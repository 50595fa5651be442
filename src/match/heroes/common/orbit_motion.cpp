/*
 * Keeps handles to a field's children and sets their local positions from the total time run, so
 * Start comes before Step.
 */
#include "match/heroes/common/orbit_motion.h"

#include "match/rules/skill_paths.h"

namespace Ravok::Controller {

void OrbitMotion::Start(engine::Node& field) {
  orbs_.clear();
  for (size_t i = 0; i < field.ChildCount(); ++i) orbs_.emplace_back(&field.Child(i));
  seconds_ = 0;
  Place();
}

void OrbitMotion::Step(float seconds) {
  seconds_ += seconds;
  Place();
}

void OrbitMotion::Place() {
  // The index picks the orb's orbit, so a lost orb is skipped and the others keep theirs.
  for (size_t i = 0; i < orbs_.size(); ++i)
    if (engine::Node* orb = orbs_[i].Get())
      orb->SetLocalPosition(match::OrbitOffset(static_cast<int>(i), seconds_));
}

}  // namespace Ravok::Controller
