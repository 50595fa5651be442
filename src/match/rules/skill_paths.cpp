/*
 * Computes points and headings on lob curves, and orb offsets, from the arguments alone.
 */
#include "match/rules/skill_paths.h"

#include <cmath>

namespace match {

// The middle is a control point the curve bends towards: a level lob with peak 4 stands 2 above
// its start at t 0.5.
Arc ArcOver(engine::Vec2 start, engine::Vec2 end, float peak) {
  return {start, (start + end) / 2 + engine::Vec2{0, peak}, end};
}

engine::Vec2 ArcPointAt(const Arc& arc, float t) {
  t = engine::Clamp01(t);
  return engine::Lerp(engine::Lerp(arc.start, arc.middle, t), engine::Lerp(arc.middle, arc.end, t), t);
}

engine::Vec2 ArcHeadingAt(const Arc& arc, float t) {
  t = engine::Clamp01(t);
  engine::Vec2 along = engine::Lerp(arc.middle, arc.end, t) - engine::Lerp(arc.start, arc.middle, t);
  float length = along.Length();
  // Written as a negation so that a NaN length also takes the fallback.
  if (!(length > 1e-6f)) return {0, -1};
  return along / length;
}

engine::Vec2 OrbitOffset(int index, float seconds) {
  auto n = static_cast<float>(index + 1);
  float angle = 15 * n + (5 + 0.5f * static_cast<float>(index)) * seconds;
  return engine::Vec2{std::sin(angle), std::cos(angle)} * n;
}

}  // namespace match
