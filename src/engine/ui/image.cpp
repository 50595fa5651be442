#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/picture_pieces.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Copies of the picture at its own size from the lower left corner; the
// last column and row are cut to fit. Atlas pictures cannot wrap their
// texture coordinates, so each copy is a quad of its own.
void AddTiles(DrawList& list, Texture* texture, const Affine& world, Rect local, Rect uv, Vec2 tile,
              Color color, bool opaque) {
  constexpr int kMostTiles = 4096;  // a tiny picture on a huge rectangle stays drawable
  int columns = static_cast<int>(std::ceil(local.width / tile.x)),
      rows = static_cast<int>(std::ceil(local.height / tile.y));
  if (columns * rows > kMostTiles) {
    list.Quad(texture, world, local, uv, color, opaque);
    return;
  }
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column) {
      float x = local.x + column * tile.x, y = local.y + row * tile.y;
      float w = std::min(tile.x, local.x + local.width - x), h = std::min(tile.y, local.y + local.height - y);
      // uv y runs down: a cut tile keeps the picture's bottom rows.
      Rect part_uv{uv.x, uv.y + uv.height * (1 - h / tile.y), uv.width * (w / tile.x),
                   uv.height * (h / tile.y)};
      list.Quad(texture, world, {x, y, w, h}, part_uv, color, opaque);
    }
}

// A clockwise sweep from twelve o'clock over `amount` of the turn, as
// triangles from the centre. Between two corners the rectangle's edge is
// straight, so the sweep is cut at the corners and each piece is exact.
void AddSweep(DrawList& list, Texture* texture, const Affine& world, Rect local, Rect uv, float amount,
              Color color) {
  constexpr float kTurn = 6.2831853f;
  Vec2 centre{local.x + local.width / 2, local.y + local.height / 2};
  float half_w = local.width / 2, half_h = local.height / 2;
  auto edge_point = [&](float angle) {
    Vec2 d{std::sin(angle), std::cos(angle)};
    float t = std::min(std::abs(d.x) > 1e-6f ? half_w / std::abs(d.x) : 1e30f,
                       std::abs(d.y) > 1e-6f ? half_h / std::abs(d.y) : 1e30f);
    return Vec2{centre.x + d.x * t, centre.y + d.y * t};
  };
  // uv y runs down, local y up.
  auto uv_of = [&](Vec2 p) {
    return Vec2{uv.x + (p.x - local.x) / local.width * uv.width,
                uv.y + (1 - (p.y - local.y) / local.height) * uv.height};
  };
  float corner = std::atan2(half_w, half_h);
  const float cuts[] = {0, corner, kTurn / 2 - corner, kTurn / 2 + corner, kTurn - corner, kTurn};
  float end = amount * kTurn;
  for (int i = 0; i + 1 < 6 && cuts[i] < end; ++i) {
    Vec2 a = edge_point(cuts[i]), b = edge_point(std::min(cuts[i + 1], end));
    const Vec2 corners[4] = {list.ToPixels(world.Apply(centre)), list.ToPixels(world.Apply(a)),
                             list.ToPixels(world.Apply(b)), list.ToPixels(world.Apply(b))};
    const Vec2 uvs[4] = {uv_of(centre), uv_of(a), uv_of(b), uv_of(b)};
    list.Quad(texture, corners, uvs, color);
  }
}

}  // namespace

void Image::SetSprite(std::string path) { sprite_ = std::move(path); }

void Image::SetFillAmount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::SetFill(Fill fill, bool from_end) {
  mode_ = Mode::Filled;
  fill_ = fill;
  fill_from_end_ = from_end;
}

void Image::SetNativeSize() {
  if (!Renderer::Exists()) return;
  if (const Sprite* sprite = Renderer::Current().Sprites().Get(sprite_)) GetNode().SetSize(sprite->size);
}

void Image::Draw(DrawList& list, const Affine& world, Color tint) {
  Color color = color_ * tint;
  Rect rect = GetNode().LocalRect();
  if (rect.width <= 0 || rect.height <= 0) return;
  const Sprite* sprite = sprite_.empty() ? nullptr : Renderer::Current().Sprites().Get(sprite_);
  if (!sprite) {
    if (solid_) list.Quad(nullptr, world, rect, {0, 0, 1, 1}, color, opaque_);
    return;
  }
  if (preserve_aspect_ && sprite->size.x > 0 && sprite->size.y > 0) {
    float aspect = sprite->size.x / sprite->size.y;
    float w = rect.width, h = rect.height;
    if (w / h > aspect)
      w = h * aspect;
    else
      h = w / aspect;
    rect = {rect.x + (rect.width - w) / 2, rect.y + (rect.height - h) / 2, w, h};
  }
  Rect uv = sprite->uv;
  if (mode_ == Mode::Filled && fill_amount_ < 1) {
    if (fill_amount_ <= 0) return;
    float f = fill_amount_;
    if (fill_ == Fill::Radial) {
      AddSweep(list, sprite->texture, world, rect, uv, f, color);
      return;
    }
    if (fill_ == Fill::Vertical) {
      // uv y runs down, rect y up
      float h = rect.height * f;
      if (fill_from_end_) {
        rect = {rect.x, rect.y + rect.height - h, rect.width, h};
        uv = {uv.x, uv.y, uv.width, uv.height * f};
      } else {
        rect.height = h;
        uv = {uv.x, uv.y + uv.height * (1 - f), uv.width, uv.height * f};
      }
    } else {
      float w = rect.width * f;
      if (fill_from_end_) {
        rect = {rect.x + rect.width - w, rect.y, w, rect.height};
        uv = {uv.x + uv.width * (1 - f), uv.y, uv.width * f, uv.height};
      } else {
        rect.width = w;
        uv.width *= f;
      }
    }
  }
  if (mode_ == Mode::Tiled && sprite->size.x > 0 && sprite->size.y > 0) {
    AddTiles(list, sprite->texture, world, rect, uv, sprite->size, color, opaque_);
    return;
  }
  bool sliced = sprite->sliced && (mode_ == Mode::Sliced || mode_ == Mode::Simple || mode_ == Mode::Filled);
  if (!sliced) {
    AddPicture(list, *sprite, world, rect, uv, color, opaque_);
    return;
  }
  // Nine slices: corners keep their size (shrunk evenly when the rectangle
  // is smaller than the borders), the edges and middle stretch.
  // A filled sliced picture keeps its rounded ends: the whole picture is
  // sliced into the shortened rectangle.
  uv = sprite->uv;
  Rect b = sprite->border;  // left, top, right, bottom in pixels
  float scale_x = std::min(1.0f, rect.width / std::max(1.0f, b.x + b.width));
  float scale_y = std::min(1.0f, rect.height / std::max(1.0f, b.y + b.height));
  float scale = std::min(scale_x, scale_y);
  float left = b.x * scale, right = b.width * scale, top = b.y * scale, bottom = b.height * scale;
  float xs[4] = {rect.x, rect.x + left, rect.x + rect.width - right, rect.x + rect.width};
  float ys[4] = {rect.y, rect.y + bottom, rect.y + rect.height - top, rect.y + rect.height};
  float us[4] = {uv.x, uv.x + uv.width * (b.x / sprite->size.x),
                 uv.x + uv.width * (1 - b.width / sprite->size.x), uv.x + uv.width};
  // uv y down: the bottom row of the rect takes the bottom of the picture.
  float vs[4] = {uv.y + uv.height, uv.y + uv.height * (1 - b.height / sprite->size.y),
                 uv.y + uv.height * (b.y / sprite->size.y), uv.y};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect part{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (part.width <= 0 || part.height <= 0) continue;
      Rect part_uv{us[col], vs[row + 1], us[col + 1] - us[col], vs[row] - vs[row + 1]};
      list.Quad(sprite->texture, world, part, part_uv, color, opaque_);
    }
}

}  // namespace engine
