#include "match/rules/arc.h"

#include <algorithm>

#include "match/rules/volley.h"

namespace match {
namespace {

engine::Vec2 Blend(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

}  // namespace

Arc ArcBetween(engine::Vec2 start, engine::Vec2 end, float peak, float seconds) {
  return {start, start + (end - start) * 0.5f + engine::Vec2{0, peak}, end, seconds};
}

Arc LevelArc(engine::Vec2 start, float reach, float peak, float seconds) {
  return ArcBetween(start, start + engine::Vec2{reach, 0}, peak, seconds);
}

engine::Vec2 ArcPoint(const Arc& arc, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Blend(Blend(arc.start, arc.middle, t), Blend(arc.middle, arc.end, t), t);
}

engine::Vec2 ArcHeading(const Arc& arc, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  return Blend(arc.middle, arc.end, t) - Blend(arc.start, arc.middle, t);
}

ArcStep StepArc(const Arc& arc, float elapsed, float frame_seconds) {
  bool was_flying = elapsed < arc.seconds;
  float now = was_flying ? elapsed + frame_seconds : elapsed;
  float t = arc.seconds > 0 ? now / arc.seconds : 1.0f;
  return {.elapsed = now,
          .position = ArcPoint(arc, t),
          .heading = Normalised(ArcHeading(arc, t)),
          .arrived = was_flying && now >= arc.seconds};
}

std::array<engine::Vec2, kPreviewPoints> PreviewPoints(const Arc& arc) {
  std::array<engine::Vec2, kPreviewPoints> points;
  for (size_t i = 0; i < kPreviewPoints; ++i)
    points[i] = ArcPoint(arc, static_cast<float>(i + 1) / static_cast<float>(kPreviewPoints));
  return points;
}

std::vector<Arc> PlanPairedLobs(const PairedLobs& lobs, engine::Vec2 from) {
  std::vector<Arc> arcs;
  arcs.reserve(static_cast<size_t>(std::max(lobs.pairs, 0)) * 2);
  for (int k = 0; k < lobs.pairs; ++k) {
    engine::Vec2 start = from + engine::Vec2{0, lobs.rise * static_cast<float>(k)};
    float reach = lobs.reach + lobs.reach_step * static_cast<float>(k);
    for (float side : {1.0f, -1.0f})
      arcs.push_back(
          ArcBetween(start, start + engine::Vec2{side * reach, -lobs.drop}, lobs.peak, lobs.seconds));
  }
  return arcs;
}

}  // namespace match
