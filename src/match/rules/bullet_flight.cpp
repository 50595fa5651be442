/*
 * Moves a bullet one frame along its direction, then decides whether the flight ends there; the
 * caller keeps position and speed between frames.
 */
#include "match/rules/bullet_flight.h"

#include <algorithm>

namespace match {
namespace {

float Dot(engine::Vec2 a, engine::Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

BulletStep StepBullet(engine::Vec2 position, engine::Vec2 end, engine::Vec2 direction, float speed,
                      float seconds) {
  engine::Vec2 moved = position;
  bool reached = false;
  if (speed != 0) {
    float travel = speed * seconds;
    // How far the end point still lies ahead along the flight.
    float ahead = Dot(end - position, direction) / std::max(Dot(direction, direction), 1e-12f);
    // Travel 20 with 10 ahead counts as reached, though the moved point lies 10 beyond the end. A
    // negative speed never counts.
    reached = speed > 0 && travel >= ahead;
    moved = position + direction * travel;
  }
  if (reached || (moved - end).Length() < kBulletArrival || moved.y < kBulletFloorY) return {end, true};
  return {moved, false};
}

}  // namespace match
