#include "engine/render/sprite_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/picture_pieces.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

namespace engine {
namespace {

// At most this many tiles a side: a huge size must not flood the frame.
constexpr int kMaxTiles = 256;

const Sprite* Picture(const std::string& path) {
  if (path.empty() || !Renderer::Exists()) return nullptr;
  return Renderer::Current().Sprites().Get(path);
}

}  // namespace

Vec2 SpriteRenderer::DrawnSize() const {
  if (size_.x > 0 && size_.y > 0) return size_;
  const Sprite* sprite = Picture(sprite_);
  return sprite ? sprite->size / kPixelsPerUnit : Vec2{1, 1};
}

void SpriteRenderer::Draw(DrawList& list, const Affine& world, Color tint) {
  Color color = color_ * tint;
  const Sprite* sprite = Picture(sprite_);
  if (!sprite && !solid_) return;
  Vec2 size = DrawnSize();
  if (size.x <= 0 || size.y <= 0) return;
  Rect rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
  // Flipping mirrors about the pivot, slices and tiles included.
  Affine placed = world * Affine::Compose({}, 0, {flip_x_ ? -1.0f : 1.0f, flip_y_ ? -1.0f : 1.0f});
  if (!sprite) {
    list.Quad(nullptr, placed, rect, {0, 0, 1, 1}, color);
    return;
  }
  Rect uv = sprite->uv;
  Vec2 own = sprite->size / kPixelsPerUnit;  // the picture's own size in units
  if (mode_ == Mode::Tiled && own.x > 0 && own.y > 0) {
    int columns = std::min(kMaxTiles, static_cast<int>(std::ceil(rect.width / own.x - 1e-4f)));
    int rows = std::min(kMaxTiles, static_cast<int>(std::ceil(rect.height / own.y - 1e-4f)));
    for (int row = 0; row < rows; ++row)
      for (int column = 0; column < columns; ++column) {
        float x = rect.x + column * own.x, y = rect.y + row * own.y;
        float w = std::min(own.x, rect.x + rect.width - x), h = std::min(own.y, rect.y + rect.height - y);
        // A cut tile keeps the picture's left and bottom part (uv y runs down).
        Rect part_uv{uv.x, uv.y + uv.height * (1 - h / own.y), uv.width * (w / own.x),
                     uv.height * (h / own.y)};
        list.Quad(sprite->texture, placed, {x, y, w, h}, part_uv, color);
      }
    return;
  }
  if (mode_ != Mode::Sliced || !sprite->sliced) {
    AddPicture(list, *sprite, placed, rect, uv, color);
    return;
  }
  // Nine slices, borders at the picture's own scale (shrunk evenly when the
  // size is smaller than the borders).
  Rect b = sprite->border;  // pixels: left, top, right, bottom
  float scale = std::min({1.0f, rect.width * kPixelsPerUnit / std::max(1.0f, b.x + b.width),
                          rect.height * kPixelsPerUnit / std::max(1.0f, b.y + b.height)}) /
                kPixelsPerUnit;
  float xs[4] = {rect.x, rect.x + b.x * scale, rect.x + rect.width - b.width * scale, rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + b.height * scale, rect.y + rect.height - b.y * scale, rect.y + rect.height};
  float us[4] = {uv.x, uv.x + uv.width * (b.x / sprite->size.x),
                 uv.x + uv.width * (1 - b.width / sprite->size.x), uv.x + uv.width};
  float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - b.height / sprite->size.y),
                 uv.y + uv.height * (b.y / sprite->size.y), uv.y};
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column) {
      Rect part{xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
      if (part.width <= 0 || part.height <= 0) continue;
      Rect part_uv{us[column], vs[row + 1], us[column + 1] - us[column], vs[row] - vs[row + 1]};
      list.Quad(sprite->texture, placed, part, part_uv, color);
    }
}

}  // namespace engine
