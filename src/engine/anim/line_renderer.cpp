#include "engine/anim/line_renderer.h"

#include <algorithm>

#include "engine/render/draw_list.h"
#include "engine/scene/binder.h"

namespace engine {
namespace {

constexpr float kMiterLimit = 4;  // a sharp bend is cut at this many half-widths

Vec2 Normal(Vec2 from, Vec2 to) {
  Vec2 d = to - from;
  float length = d.Length();
  return length > 0 ? Vec2{-d.y / length, d.x / length} : Vec2{};
}

}  // namespace

void LineRenderer::SetPosition(size_t index, Vec2 point) {
  if (index < points_.size()) points_[index] = point;
}

std::vector<std::array<Vec2, 4>> LineRenderer::Quads() const {
  std::vector<std::array<Vec2, 4>> quads;
  // A repeated point would have no direction of its own.
  std::vector<Vec2> points;
  for (Vec2 point : points_)
    if (points.empty() || !(points.back() == point)) points.push_back(point);
  size_t count = points.size();
  if (count < 2) return quads;
  // The offset of each point to its left edge: along the mean of the
  // normals of its two segments, lengthened so the width holds.
  std::vector<Vec2> offsets(count);
  float half = width_ / 2;
  for (size_t i = 0; i < count; ++i) {
    Vec2 before = i > 0 ? Normal(points[i - 1], points[i]) : Normal(points[i], points[i + 1]);
    Vec2 after = i + 1 < count ? Normal(points[i], points[i + 1]) : before;
    Vec2 mean = before + after;
    float length = mean.Length();
    if (length < 1e-6f) {  // the line turns straight back
      offsets[i] = before * half;
      continue;
    }
    Vec2 miter = mean / length;
    float cosine = miter.x * after.x + miter.y * after.y;
    float scale = std::min(1 / std::max(cosine, 1e-6f), kMiterLimit);
    offsets[i] = miter * (half * scale);
  }
  for (size_t i = 0; i + 1 < count; ++i)
    quads.push_back({points[i] - offsets[i], points[i + 1] - offsets[i + 1], points[i + 1] + offsets[i + 1],
                     points[i] + offsets[i]});
  return quads;
}

void LineRenderer::Draw(DrawList& list, const Affine& world, Color tint) {
  Affine to_world = world_space_ ? Affine{} : world;
  Color color = color_ * tint;
  for (const auto& quad : Quads()) {
    const Vec2 corners[4] = {list.ToPixels(to_world.Apply(quad[0])), list.ToPixels(to_world.Apply(quad[1])),
                             list.ToPixels(to_world.Apply(quad[2])), list.ToPixels(to_world.Apply(quad[3]))};
    list.Quad(nullptr, corners, {0, 0, 1, 1}, color);
  }
}

void LineRenderer::Bind(Binder& binder) {
  binder.Field("width", width_).Field("world-space", world_space_).Field("color", color_);
}

}  // namespace engine
