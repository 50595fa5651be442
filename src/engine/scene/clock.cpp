/*
 * Adds each frame's seconds to real time and, scaled, to game time on one process-wide clock.
 */
#include "engine/scene/clock.h"

namespace engine {

void Clock::Advance(double real_seconds) {
  unscaled_delta_ = static_cast<float>(real_seconds);
  delta_ = unscaled_delta_ * time_scale_;
  real_time_ += real_seconds;
  time_ += delta_;
  ++frame_;
}

Clock& Clock::Current() {
  static Clock clock;
  return clock;
}

}  // namespace engine
