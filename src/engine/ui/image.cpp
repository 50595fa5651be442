#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

void AddQuad(DrawList& list, Texture* texture, const Affine& world, Rect local, Rect uv, Color color,
             bool opaque) {
  const Vec2 corners[4] = {
      list.ToPixels(world.Apply({local.x, local.y})),
      list.ToPixels(world.Apply({local.x + local.width, local.y})),
      list.ToPixels(world.Apply({local.x + local.width, local.y + local.height})),
      list.ToPixels(world.Apply({local.x, local.y + local.height})),
  };
  list.Quad(texture, corners, uv, color, opaque);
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
    if (solid_) AddQuad(list, nullptr, world, rect, {0, 0, 1, 1}, color, opaque_);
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
      // Horizontal; a radial fill is drawn as a horizontal sweep.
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
  bool sliced = sprite->sliced && (mode_ == Mode::Sliced || mode_ == Mode::Simple || mode_ == Mode::Filled);
  if (!sliced) {
    AddQuad(list, sprite->texture, world, rect, uv, color, opaque_);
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
      AddQuad(list, sprite->texture, world, part, part_uv, color, opaque_);
    }
}

}  // namespace engine
