#pragma once
// A lob's flight on the curve of `match::Arc` (skill_paths.h), as the
// client draws it and the server may judge it: level lobs, the frames of a
// flight in a given time, the twenty points that preview a lob, and lobs
// thrown in pairs to both sides. Free of any scene.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/scene/math.h"
#include "match/rules/skill_paths.h"

namespace match {

// A level lob: the end lies `reach` to the side of the start (negative to
// the left), at its height, and the top `peak` over their middle.
Arc LevelArc(engine::Vec2 start, float reach, float peak);

// One frame of flight along an arc walked in `seconds`, the time flown so
// far carried by the caller.
struct ArcStep {
  float elapsed = 0;      // seconds flown after the frame
  engine::Vec2 position;  // on the curve; the end point once the time is up
  engine::Vec2 heading;   // unit: the curve's heading there
  bool arrived = false;   // this frame reached the end of the curve
};
// A frame of `frame_seconds` from `elapsed` seconds into the flight. Called
// once the time has already run out, it stays on the end point.
ArcStep StepArc(const Arc& arc, float seconds, float elapsed, float frame_seconds);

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
};
// Right, left, right, left, ... pair by pair from the lowest.
std::vector<Arc> PlanPairedLobs(const PairedLobs& lobs, engine::Vec2 from);

}  // namespace match
