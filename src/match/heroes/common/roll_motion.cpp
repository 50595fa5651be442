/*
 * Moves a rolling body one frame and reports whether it is still above the floor.
 */
#include "match/heroes/common/roll_motion.h"

namespace Ravok::Controller {

bool RollMotion::Step(engine::Node& body, engine::Vec2 heading, float speed, float seconds) const {
  engine::Vec2 at = body.WorldPosition();
  if (!stopped) {
    at = {at.x + heading.x * speed * seconds, at.y + heading.y * speed * seconds};
    body.SetWorldPosition(at);
  }
  // Tested for a stopped roll too; exactly -10 still counts as rolling.
  return at.y >= kFloor;
}

}  // namespace Ravok::Controller
