/*
 * Stateless geometry for hit tests: each function works from its arguments alone. A box is its low
 * corner plus a width and height, which must not be negative, and its edges count as part of it
 * except in Overlaps.
 */
#include "server/match/shot_trace.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace server::match {

std::optional<float> SegmentHitsBox(engine::Vec2 from, engine::Vec2 to, const engine::Rect& box) {
  // The slab test: the segment's span inside each axis' band, intersected.
  float enter = 0, leave = 1;
  const float start[2] = {from.x, from.y};
  const float delta[2] = {to.x - from.x, to.y - from.y};
  const float low[2] = {box.x, box.y};
  const float high[2] = {box.x + box.width, box.y + box.height};
  for (int axis = 0; axis < 2; ++axis) {
    // No movement on this axis would mean dividing by zero; the segment only has to start within
    // the band.
    if (delta[axis] == 0) {
      if (start[axis] < low[axis] || start[axis] > high[axis]) return std::nullopt;
      continue;
    }
    float near = (low[axis] - start[axis]) / delta[axis];
    float far = (high[axis] - start[axis]) / delta[axis];
    // From x = 10 to 0 against a band of 4 to 6, near comes out as 0.6 and far as 0.4, so they
    // change places.
    if (near > far) std::swap(near, far);
    enter = std::max(enter, near);
    leave = std::min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  return enter;
}

bool CircleTouchesBox(engine::Vec2 centre, float radius, const engine::Rect& box) {
  float nearest_x = std::clamp(centre.x, box.x, box.x + box.width);
  float nearest_y = std::clamp(centre.y, box.y, box.y + box.height);
  return std::hypot(centre.x - nearest_x, centre.y - nearest_y) <= radius;
}

bool Contains(const engine::Rect& box, engine::Vec2 point) {
  return point.x >= box.x && point.x <= box.x + box.width && point.y >= box.y &&
         point.y <= box.y + box.height;
}

bool Overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

engine::Rect HeroBox(engine::Vec2 feet) { return {feet.x - 0.4f, feet.y, 0.8f, 1.5f}; }

engine::Vec2 Normalised(engine::Vec2 v) {
  float length = std::hypot(v.x, v.y);
  // The negated comparison also catches a NaN length, which a plain "less or equal" would let
  // through.
  if (!(length > 1e-6f) || !std::isfinite(length)) return {1, 0};
  return {v.x / length, v.y / length};
}

}  // namespace server::match
