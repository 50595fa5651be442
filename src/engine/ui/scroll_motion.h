#pragma once
// The feel shared by the scrolling widgets: how far content follows a finger
// past its end, and the spring that brings it back.
#include <cmath>

namespace engine::scroll_motion {

// Content dragged `overshoot` units past its end moves less and less the
// further it goes, never beyond `view_size`.
inline float RubberBand(float overshoot, float view_size) {
  if (view_size <= 0) return 0;
  float pull = 1 - 1 / (std::fabs(overshoot) * 0.55f / view_size + 1);
  return std::copysign(pull * view_size, overshoot);
}

// A critically damped spring from `current` towards `target` that settles in
// about `smooth_time` seconds; `velocity` (units a second) carries over
// between frames.
inline float SmoothDamp(float current, float target, float& velocity, float smooth_time, float dt) {
  smooth_time = smooth_time > 0.0001f ? smooth_time : 0.0001f;
  float omega = 2 / smooth_time;
  float x = omega * dt;
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float step = (velocity + omega * change) * dt;
  velocity = (velocity - omega * step) * decay;
  float result = target + (change + step) * decay;
  // Never past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace engine::scroll_motion
