/*
 * Turns a volley's relative shots into world origins and unit directions, working from one base
 * direction for them all.
 */
#include "match/rules/volley.h"

#include <cmath>
#include <numbers>

namespace match {

engine::Vec2 Turned(engine::Vec2 v, float degrees) {
  float radians = degrees * std::numbers::pi_v<float> / 180;
  float c = std::cos(radians), s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

engine::Vec2 Normalised(engine::Vec2 v) {
  float length = v.Length();
  // Written as a negation so that a NaN length, which fails the comparison, also falls back to (1,
  // 0).
  if (!(length > 1e-6f)) return {1, 0};
  return v / length;
}

std::vector<PlannedShot> PlanVolley(const Volley& volley, engine::Vec2 origin, engine::Vec2 heading) {
  engine::Vec2 base = volley.absolute ? engine::Vec2{1, 0} : Normalised(heading);
  std::vector<PlannedShot> planned;
  planned.reserve(volley.shots.size());
  // With heading (0, 5) the base is (0, 1), and a shot turned 90 degrees flies along about (-1,
  // 0).
  for (const VolleyShot& shot : volley.shots)
    planned.push_back(
        {origin + shot.offset, Normalised(Turned(base, shot.turn_degrees)), shot.delay_seconds});
  return planned;
}

}  // namespace match
