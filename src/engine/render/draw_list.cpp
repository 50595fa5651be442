#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// The grid TrimHidden keeps of what is covered, in cells of this many pixels.
constexpr int kCoverCell = 8;
// Quads narrower or lower than this are left as they are.
constexpr float kLeastTrimmed = 64;

// An axis-aligned quad whose texture coordinates run along its edges, as
// Quad makes them from a rectangle: its edges and theirs, in window pixels.
struct Edges {
  float left, right, top, bottom;
};
bool AlignedEdges(const Vertex* v, Edges& edges) {
  if (!(v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x)) return false;
  if (!(v[0].v == v[1].v && v[2].v == v[3].v && v[0].u == v[3].u && v[1].u == v[2].u)) return false;
  edges = {std::min(v[0].x, v[1].x), std::max(v[0].x, v[1].x), std::min(v[0].y, v[3].y),
           std::max(v[0].y, v[3].y)};
  return true;
}

// The part of an aligned quad that quads drawn after it do not cover, as
// bands a column of cells wide or wider, appended to `out` in place of it:
// in each column the covered rows of cells at its bottom and top are left
// out. Returns false, adding nothing, when nothing is covered.
template <typename Covered>
bool TrimQuad(const Vertex* v, const Edges& e, const Covered& covered, std::vector<Vertex>& out) {
  const int c0 = static_cast<int>(std::floor(e.left / kCoverCell));
  const int c1 = static_cast<int>(std::ceil(e.right / kCoverCell));
  struct Band {
    float left, right, top, bottom;
  };
  std::vector<Band> bands;
  bool trimmed = false;
  for (int c = c0; c < c1; ++c) {
    float top = e.top, bottom = e.bottom;
    for (int r = static_cast<int>(std::ceil(bottom / kCoverCell)) - 1; r * kCoverCell >= top && covered(c, r);
         --r)
      bottom = std::max(top, static_cast<float>(r * kCoverCell));
    for (int r = static_cast<int>(std::floor(top / kCoverCell));
         (r + 1) * kCoverCell <= bottom && covered(c, r); ++r)
      top = std::min(bottom, static_cast<float>((r + 1) * kCoverCell));
    trimmed = trimmed || top != e.top || bottom != e.bottom;
    const float left = std::max(e.left, static_cast<float>(c * kCoverCell));
    const float right = std::min(e.right, static_cast<float>((c + 1) * kCoverCell));
    if (!bands.empty() && bands.back().top == top && bands.back().bottom == bottom)
      bands.back().right = right;
    else
      bands.push_back({left, right, top, bottom});
  }
  if (!trimmed) return false;
  // Texture coordinates interpolated along each axis; corners 0 and 1 share
  // a row, as do 2 and 3, and corners 0 and 3 a column.
  auto along = [](float at, float p0, float p1, float t0, float t1) {
    return p0 == p1 ? t0 : t0 + (t1 - t0) * ((at - p0) / (p1 - p0));
  };
  const bool flipped_x = v[0].x > v[1].x, flipped_y = v[0].y < v[3].y;
  for (const Band& band : bands) {
    if (band.top >= band.bottom) continue;
    const float x_a = flipped_x ? band.right : band.left, x_b = flipped_x ? band.left : band.right;
    const float y_a = flipped_y ? band.top : band.bottom, y_b = flipped_y ? band.bottom : band.top;
    const float u_a = along(x_a, v[0].x, v[1].x, v[0].u, v[1].u),
                u_b = along(x_b, v[0].x, v[1].x, v[0].u, v[1].u);
    const float t_a = along(y_a, v[0].y, v[3].y, v[0].v, v[3].v),
                t_b = along(y_b, v[0].y, v[3].y, v[0].v, v[3].v);
    const Vertex corners[4] = {{x_a, y_a, u_a, t_a, v[0].r, v[0].g, v[0].b, v[0].a},
                               {x_b, y_a, u_b, t_a, v[1].r, v[1].g, v[1].b, v[1].a},
                               {x_b, y_b, u_b, t_b, v[2].r, v[2].g, v[2].b, v[2].a},
                               {x_a, y_b, u_a, t_b, v[3].r, v[3].g, v[3].b, v[3].a}};
    out.insert(out.end(), corners, corners + 4);
  }
  return true;
}

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void DrawList::Reset(const View& view) {
  view_ = view;
  batches_.clear();
  clips_.clear();
  quads_ = 0;
}

void DrawList::TrimHidden() {
  if (!splits_pictures_ || view_.width <= 0 || view_.height <= 0) return;
  const int columns = (view_.width + kCoverCell - 1) / kCoverCell;
  const int rows = (view_.height + kCoverCell - 1) / kCoverCell;
  // For each cell, the last quad (in drawing order, counted from 1) that
  // fills all of it without blending; 0 for none.
  std::vector<int> cover(static_cast<size_t>(columns) * rows, 0);
  int order = 0;
  bool any = false;
  for (const Batch& batch : batches_) {
    for (size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
      ++order;
      Edges e;
      // A clipped batch covers less than its quads: it hides nothing here.
      if (!batch.opaque || batch.clip.width > 0 || !AlignedEdges(&batch.vertices[q], e)) continue;
      // The cells whose every pixel centre lies inside.
      const int c0 = std::max(0, static_cast<int>(std::ceil(e.left / kCoverCell)));
      const int c1 = std::min(columns, static_cast<int>(std::floor(e.right / kCoverCell)));
      const int r0 = std::max(0, static_cast<int>(std::ceil(e.top / kCoverCell)));
      const int r1 = std::min(rows, static_cast<int>(std::floor(e.bottom / kCoverCell)));
      for (int r = r0; r < r1; ++r)
        for (int c = c0; c < c1; ++c) cover[static_cast<size_t>(r) * columns + c] = order, any = true;
    }
  }
  if (!any) return;
  // Outside the window counts as covered by everything.
  auto covered_after = [&](int c, int r, int index) {
    if (c < 0 || r < 0 || c >= columns || r >= rows) return true;
    return cover[static_cast<size_t>(r) * columns + c] > index;
  };
  order = 0;
  for (Batch& batch : batches_) {
    std::vector<Vertex> kept;
    bool changed = false;
    for (size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
      const int index = ++order;
      const Vertex* v = &batch.vertices[q];
      Edges e;
      const bool trimmed = AlignedEdges(v, e) && e.right - e.left >= kLeastTrimmed &&
                           e.bottom - e.top >= kLeastTrimmed &&
                           TrimQuad(
                               v, e, [&](int c, int r) { return covered_after(c, r, index); }, kept);
      if (!trimmed) kept.insert(kept.end(), v, v + 4);
      changed = changed || trimmed;
    }
    if (!changed) continue;
    batch.vertices = std::move(kept);
    batch.indices.clear();
    for (int base = 0; base < static_cast<int>(batch.vertices.size()); base += 4)
      for (int corner : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + corner);
  }
}

void DrawList::PushClip(Rect pixels) {
  if (!clips_.empty()) pixels = pixels.Intersect(clips_.back());
  clips_.push_back(pixels);
}

void DrawList::PopClip() {
  if (!clips_.empty()) clips_.pop_back();
}

bool DrawList::Culled(const Rect& pixels) const {
  Rect screen{0, 0, static_cast<float>(view_.width), static_cast<float>(view_.height)};
  Rect area = clips_.empty() ? screen : clips_.back().Intersect(screen);
  Rect hit = pixels.Intersect(area);
  return hit.width <= 0 || hit.height <= 0;
}

void DrawList::Quad(Texture* texture, const Affine& world, Rect local, Rect uv, Color color, bool opaque) {
  const Vec2 corners[4] = {
      ToPixels(world.Apply({local.x, local.y})),
      ToPixels(world.Apply({local.x + local.width, local.y})),
      ToPixels(world.Apply({local.x + local.width, local.y + local.height})),
      ToPixels(world.Apply({local.x, local.y + local.height})),
  };
  Quad(texture, corners, uv, color, opaque);
}

void DrawList::Quad(Texture* texture, const Vec2 (&corners)[4], Rect uv, Color color, bool opaque) {
  // Texture rows run top-down, so the upper corners take the uv's top (y).
  const Vec2 uvs[4] = {
      {uv.x, uv.y + uv.height}, {uv.x + uv.width, uv.y + uv.height}, {uv.x + uv.width, uv.y}, {uv.x, uv.y}};
  Quad(texture, corners, uvs, color, opaque);
}

void DrawList::Quad(Texture* texture, const Vec2 (&corners)[4], const Vec2 (&uvs)[4], Color color,
                    bool opaque) {
  if (color.a <= 0.0f && !opaque) return;
  float min_x = corners[0].x, max_x = min_x, min_y = corners[0].y, max_y = min_y;
  for (const Vec2& c : corners) {
    min_x = std::min(min_x, c.x), max_x = std::max(max_x, c.x);
    min_y = std::min(min_y, c.y), max_y = std::max(max_y, c.y);
  }
  if (Culled({min_x, min_y, max_x - min_x, max_y - min_y})) return;
  Rect clip = clips_.empty() ? Rect{} : clips_.back();
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().opaque != opaque ||
      !(batches_.back().clip == clip)) {
    batches_.push_back({texture, opaque, clip, {}, {}});
  }
  Batch& batch = batches_.back();
  int base = static_cast<int>(batch.vertices.size());
  uint8_t r = Byte(color.r), g = Byte(color.g), b = Byte(color.b), a = Byte(color.a);
  for (int i = 0; i < 4; ++i)
    batch.vertices.push_back({corners[i].x, corners[i].y, uvs[i].x, uvs[i].y, r, g, b, a});
  for (int index : {0, 1, 2, 0, 2, 3}) batch.indices.push_back(base + index);
  ++quads_;
}

}  // namespace engine
