#pragma once
// One frame of a bullet's straight flight, as the client draws it and the
// server may replay it. The flight ends on its end point when the bullet
// comes near it, reaches it or passes it within the frame (so one long frame
// cannot carry it past for ever), or when it falls below the map.
#include "engine/scene/math.h"

namespace match {

// Nearer than this to its end point (units), a bullet has arrived.
inline constexpr float kBulletArrival = 0.5f;
// Below this height (units) a bullet has left the map.
inline constexpr float kBulletFloorY = -10;

struct BulletStep {
  engine::Vec2 position;  // where the bullet is after the frame
  bool ended = false;     // the flight is over; `position` is then the end point
};

// `direction` is a unit vector, `speed` units a second, `seconds` the frame.
BulletStep StepBullet(engine::Vec2 position, engine::Vec2 end, engine::Vec2 direction, float speed,
                      float seconds);

}  // namespace match
