#pragma once
// Where a bullet's path meets a box. A bullet moves a whole step at a time,
// so a step is a segment from where it was to where it is, and whatever the
// segment crosses it hits, however fast it flies.
#include <optional>

#include "engine/scene/math.h"

namespace server::match {

// The fraction 0..1 along from -> to at which the segment first touches
// `box`, 0 when it starts inside; none when it misses.
std::optional<float> SegmentHitsBox(engine::Vec2 from, engine::Vec2 to, const engine::Rect& box);

// Whether a circle reaches into (or onto) a box.
bool CircleTouchesBox(engine::Vec2 centre, float radius, const engine::Rect& box);

// Whether a point lies inside a box or on its edge.
bool Contains(const engine::Rect& box, engine::Vec2 point);

// Whether two boxes share more than an edge.
bool Overlaps(const engine::Rect& a, const engine::Rect& b);

// A hero's body for hits: the 0.8 x 1.5 box standing on its feet.
engine::Rect HeroBox(engine::Vec2 feet);

// The direction of `v` with length 1; (1, 0) for a zero or broken vector.
engine::Vec2 Normalised(engine::Vec2 v);

}  // namespace server::match
