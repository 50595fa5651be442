#include "engine/render/draw_list.h"

#include <algorithm>

namespace engine {
namespace {

uint8_t Byte(float channel) { return static_cast<uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

void DrawList::Reset(const View& view) {
  view_ = view;
  batches_.clear();
  clips_.clear();
  quads_ = 0;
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
