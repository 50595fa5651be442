#pragma once
// The curved and dropped paths of the heroes' skills, free of any scene, so
// that the client draws and the server judges the same points: a lobbed
// projectile's quadratic arc, the shells that fall from the sky around a
// chosen spot, and the orbs that circle their caster.
#include <vector>

#include "engine/scene/math.h"

namespace match {

// A lob from `start` to `end` over `middle`: the quadratic curve drawn by
// blending start to middle and middle to end, then the two blends, by t.
struct Arc {
  engine::Vec2 start, middle, end;
};

// A lob whose top lies `peak` above the middle of start and end.
Arc ArcOver(engine::Vec2 start, engine::Vec2 end, float peak);
// The point at t (held to 0..1): the start at 0, the end at 1.
engine::Vec2 ArcPointAt(const Arc& arc, float t);
// The unit heading of the curve at t: a projectile that leaves the arc flies
// on along it. Straight down when the arc has no length there.
engine::Vec2 ArcHeadingAt(const Arc& arc, float t);

// Shells let go from fixed world heights around a target x, one after the
// other: the offsets are along x, the heights are world heights whatever
// the caster's own.
struct SkyDrop {
  std::vector<float> x_offsets;
  std::vector<float> heights;  // one a shell, beside x_offsets
  float interval_seconds = 0;  // between one shell and the next
};

struct DroppedShell {
  engine::Vec2 from;
  float delay_seconds = 0;
};

std::vector<DroppedShell> PlanSkyDrop(const SkyDrop& drop, float target_x);

// Orb `index` (from 0) of a circling field, `seconds` after it was made, as
// an offset from the field's centre: it starts at 15 (index + 1) radians on
// a circle of radius index + 1, and turns at 5 + 0.5 index radians a second.
engine::Vec2 OrbitOffset(int index, float seconds);

}  // namespace match
