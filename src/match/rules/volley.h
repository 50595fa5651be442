#pragma once
// A volley: the shots one attack lets go, each turned, shifted and delayed
// from the attack's own origin and heading. The arithmetic is here, free of
// any scene, so that the client draws and the server judges the same lines:
// a fan of three arrows is the offsets -10, 0 and +10 degrees, a double shot
// two shots a moment apart, a wave six angles at once.
#include <vector>

#include "engine/scene/math.h"

namespace match {

struct VolleyShot {
  float turn_degrees = 0;   // counter-clockwise from the attack's heading
  float delay_seconds = 0;  // after the attack
  engine::Vec2 offset;      // from the origin, in world units (not turned)
};

struct Volley {
  std::vector<VolleyShot> shots;
  // The turns are angles from the x axis, not from the heading.
  bool absolute = false;
};

// One shot of a volley, ready to fire.
struct PlannedShot {
  engine::Vec2 origin;
  engine::Vec2 direction;  // unit
  float delay_seconds = 0;
};

// `v` turned counter-clockwise by `degrees`.
engine::Vec2 Turned(engine::Vec2 v, float degrees);
// `v` at unit length; (1, 0) for a zero vector, so an unaimed shot still flies.
engine::Vec2 Normalised(engine::Vec2 v);

// The volley's shots from `origin` along `heading` (any length), in the
// volley's order.
std::vector<PlannedShot> PlanVolley(const Volley& volley, engine::Vec2 origin, engine::Vec2 heading);

}  // namespace match
