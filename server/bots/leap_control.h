#pragma once
// One leap from a platform, as the pad works it: a jump (with or without the
// air jump), a drop through a soft platform or a walk off a ledge, with the
// move stick held for part of the flight. The same control runs when the
// graph tries a leap out and when a bot takes it, so both go the same way.
#include <cstdint>
#include <limits>

#include "server/bots/bot_body.h"

namespace server::bots {

// What the pad does during a leap, as a function of the time since take-off.
struct Leap {
  enum class Kind : std::uint8_t { Jump, Drop, WalkOff } kind = Kind::Jump;
  std::int8_t direction = 0;                               // -1 left, 0 none, 1 right
  float run_from = 0;                                      // seconds: the move stick is held from ...
  float run_for = std::numeric_limits<float>::infinity();  // ... for this long
  float second_jump = -1;  // seconds after take-off of the air jump, below 0 for none
};

// Works the pad through one leap, the same way when a leap is tried out and
// when a bot takes it.
class LeapControl {
 public:
  explicit LeapControl(const Leap& leap) : leap_(leap) {}
  // The presses of take-off; false when the body cannot start this leap.
  bool Start(BotBody& body) const;
  // The presses due at `seconds` after take-off, and the walking speed then.
  float Walk(BotBody& body, float seconds, float speed);

 private:
  Leap leap_;
  bool second_done_ = false;
};

}  // namespace server::bots
