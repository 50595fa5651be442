#pragma once
// The curved paths of the heroes' skills, free of any scene, so that the
// client draws and the server judges the same points: a lobbed projectile's
// quadratic arc, and the orbs that circle their caster.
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

// Orb `index` (from 0) of a circling field, `seconds` after it was made, as
// an offset from the field's centre: it starts at 15 (index + 1) radians on
// a circle of radius index + 1, and turns at 5 + 0.5 index radians a second.
engine::Vec2 OrbitOffset(int index, float seconds);

}  // namespace match
