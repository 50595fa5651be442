#include "match/heroes/common/orbit_motion.h"

#include "match/rules/orbit.h"

namespace Ravok::Controller {

void OrbitMotion::Start(engine::Node& field) {
  orbs_.clear();
  angles_.clear();
  for (size_t i = 0; i < field.ChildCount(); ++i) {
    orbs_.emplace_back(&field.Child(i));
    angles_.push_back(match::Orbit::StartAngle(i));
    Place(i);
  }
}

void OrbitMotion::Step(float seconds) {
  for (size_t i = 0; i < orbs_.size(); ++i) {
    angles_[i] += match::Orbit::Speed(i) * seconds;
    Place(i);
  }
}

void OrbitMotion::Place(size_t index) {
  if (engine::Node* orb = orbs_[index].Get())
    orb->SetLocalPosition(match::Orbit::Place(angles_[index], match::Orbit::Radius(index)));
}

}  // namespace Ravok::Controller
