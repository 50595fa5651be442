/*
 * Turns a Leap into presses: Start makes the take-off press, then Walk runs each step with the
 * time since.
 */
#include "server/bots/leap_control.h"

namespace server::bots {

bool LeapControl::Start(BotBody& body) const {
  switch (leap_.kind) {
    case Leap::Kind::Jump: return body.OnGround() && body.PressJump();
    case Leap::Kind::Drop: return body.PressDrop();
    case Leap::Kind::WalkOff: return body.OnGround();
  }
  return false;
}

float LeapControl::Walk(BotBody& body, float seconds, float speed) {
  // Tried again each step until PressJump accepts it, and held back while on the ground.
  if (leap_.second_jump >= 0 && !second_done_ && seconds >= leap_.second_jump && !body.OnGround())
    second_done_ = body.PressJump();
  bool running = seconds >= leap_.run_from && seconds < leap_.run_from + leap_.run_for;
  return running ? static_cast<float>(leap_.direction) * speed : 0;
}

}  // namespace server::bots
