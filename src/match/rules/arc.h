#pragma once
// A lob: the quadratic curve from a start over a raised middle to an end,
// walked in a given time, as the client draws it and the server may judge
// it. A point of the curve is the blend of two blends: a = lerp(start,
// middle, t), b = lerp(middle, end, t), point = lerp(a, b, t); its heading
// at t is b - a, so past the end a projectile may fly on along the last one.
// Free of any scene.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/math.h"

namespace match {

struct Arc {
  engine::Vec2 start, middle, end;
  float seconds = 1;  // the time the curve takes
};

// The arc from `start` to `end` whose middle is raised `peak` above the
// midpoint of the two.
Arc ArcBetween(engine::Vec2 start, engine::Vec2 end, float peak, float seconds);
// A level lob: the end lies `reach` to the side of the start (negative to
// the left), at its height.
Arc LevelArc(engine::Vec2 start, float reach, float peak, float seconds);

// Where the arc is at `t`, clamped to 0..1.
engine::Vec2 ArcPoint(const Arc& arc, float t);
// The arc's heading at `t` (clamped), not made unit: zero only for an arc
// that goes nowhere.
engine::Vec2 ArcHeading(const Arc& arc, float t);

// One frame of flight along an arc, the time flown so far carried by the caller.
struct ArcStep {
  float elapsed = 0;      // seconds flown after the frame
  engine::Vec2 position;  // on the curve; the end point once the time is up
  engine::Vec2 heading;   // unit: the curve's heading there ((1, 0) for none)
  bool arrived = false;   // this frame reached the end of the curve
};
// A frame of `frame_seconds` from `elapsed` seconds into the arc. Called
// once the arc's time has already run out, it stays on the end point.
ArcStep StepArc(const Arc& arc, float elapsed, float frame_seconds);

// The arc drawn ahead as an aim mark: kPreviewPoints points at t = 1/n,
// 2/n, ..., 1, so the first is already a step along and the last is the end.
inline constexpr size_t kPreviewPoints = 20;
std::array<engine::Vec2, kPreviewPoints> PreviewPoints(const Arc& arc);

// Lobs thrown in pairs, one of each pair to the right and the next to the
// left: pair k leaves `rise` x k above the thrower's point and lands
// `reach` + `reach_step` x k to its side and `drop` below its own start.
struct PairedLobs {
  int pairs = 3;
  float rise = 0;
  float reach = 0, reach_step = 0;
  float drop = 0;
  float peak = 0;
  float seconds = 1;
};
// Right, left, right, left, ... pair by pair from the lowest.
std::vector<Arc> PlanPairedLobs(const PairedLobs& lobs, engine::Vec2 from);

}  // namespace match
