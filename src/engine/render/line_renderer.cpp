/*
 * Turns a list of points into a strip of flat-coloured quads, one for each segment. Draw first
 * places the points and drops repeats, then works out one sideways offset a point, and last builds
 * the quads from them. Neighbouring quads use the same offset at their common point, so they meet
 * without a gap.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/draw_list.h"

namespace engine {
namespace {

// A mitre longer than this many half widths is cut short.
constexpr float kMitreLimit = 2;

// Unit vector a quarter turn from the direction of travel: going along (1, 0) gives (0, 1).
// Coincident points give zero instead of a division by zero.
Vec2 Normal(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float length = d.Length();
  return length > 0 ? Vec2{-d.y / length, d.x / length} : Vec2{};
}

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

}  // namespace

void LineRenderer::SetPointCount(size_t count) {
  points_.resize(count, points_.empty() ? Vec2{} : points_.back());
}

void LineRenderer::SetPoint(size_t index, Vec2 point) {
  if (index >= points_.size())
    throw std::out_of_range("line point " + std::to_string(index) + " of " + std::to_string(points_.size()));
  points_[index] = point;
}

void LineRenderer::Draw(DrawList& list, const Affine& world, Color tint) {
  if (points_.size() < 2 || width_ <= 0) return;
  Color color = color_ * tint;
  const Affine placed = world_space_ ? Affine{} : world;
  std::vector<Vec2> points;
  points.reserve(points_.size());
  for (Vec2 p : points_) {
    p = placed.Apply(p);
    if (points.empty() || !(points.back() == p)) points.push_back(p);  // repeated points make no corner
  }
  if (points.size() < 2) return;
  // Half-width offsets a point, along the mean of its segments' normals.
  float half = 0.5f * width_ * (world_space_ ? 1.0f : std::sqrt(std::fabs(world.Determinant())));
  std::vector<Vec2> offsets(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    Vec2 before = i > 0 ? Normal(points[i - 1], points[i]) : Vec2{};
    Vec2 after = i + 1 < points.size() ? Normal(points[i], points[i + 1]) : Vec2{};
    // An end point has one segment, so its normal stands in for both and the end is cut square.
    if (i == 0) before = after;
    if (i + 1 == points.size()) after = before;
    Vec2 mean = before + after;
    float length = mean.Length();
    if (length < 1e-6f) {  // the line turns back on itself
      offsets[i] = after * half;
      continue;
    }
    mean = mean / length;
    // Dividing by the cosine keeps the edges parallel to their segments: a right-angle turn gives
    // 0.707, so 1.41 half widths. The floor of 0.5 holds the offset to 2.
    float cosine = std::max(Dot(mean, after), 1 / kMitreLimit);
    offsets[i] = mean * (half / cosine);
  }
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const Vec2 corners[4] = {
        list.ToPixels(points[i] - offsets[i]),
        list.ToPixels(points[i + 1] - offsets[i + 1]),
        list.ToPixels(points[i + 1] + offsets[i + 1]),
        list.ToPixels(points[i] + offsets[i]),
    };
    list.Quad(nullptr, corners, {0, 0, 1, 1}, color);
  }
}

}  // namespace engine
