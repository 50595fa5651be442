/*
 * Builds lob arcs and walks them, leaving the curve itself to ArcOver, ArcPointAt and
 * ArcHeadingAt. It keeps no state: the caller feeds each step's elapsed time into the next.
 */
#include "match/rules/arc.h"

#include <algorithm>

namespace match {

Arc LevelArc(engine::Vec2 start, float reach, float peak) {
  return ArcOver(start, start + engine::Vec2{reach, 0}, peak);
}

// With seconds 1, elapsed 0.9 and a frame of 0.2, now is 1.1, the point is held at the end and
// arrived is true; the next call adds no time and reports false.
ArcStep StepArc(const Arc& arc, float seconds, float elapsed, float frame_seconds) {
  bool was_flying = elapsed < seconds;
  float now = was_flying ? elapsed + frame_seconds : elapsed;
  float t = seconds > 0 ? now / seconds : 1.0f;
  return {.elapsed = now,
          .position = ArcPointAt(arc, t),
          .heading = ArcHeadingAt(arc, t),
          .arrived = was_flying && now >= seconds};
}

std::array<engine::Vec2, kPreviewPoints> PreviewPoints(const Arc& arc) {
  std::array<engine::Vec2, kPreviewPoints> points;
  for (size_t i = 0; i < kPreviewPoints; ++i)
    points[i] = ArcPointAt(arc, static_cast<float>(i + 1) / static_cast<float>(kPreviewPoints));
  return points;
}

std::vector<Arc> PlanPairedLobs(const PairedLobs& lobs, engine::Vec2 from) {
  std::vector<Arc> arcs;
  // The clamp keeps a negative pair count from turning into a huge size_t.
  arcs.reserve(static_cast<size_t>(std::max(lobs.pairs, 0)) * 2);
  for (int k = 0; k < lobs.pairs; ++k) {
    engine::Vec2 start = from + engine::Vec2{0, lobs.rise * static_cast<float>(k)};
    float reach = lobs.reach + lobs.reach_step * static_cast<float>(k);
    for (float side : {1.0f, -1.0f})
      arcs.push_back(ArcOver(start, start + engine::Vec2{side * reach, -lobs.drop}, lobs.peak));
  }
  return arcs;
}

}  // namespace match
