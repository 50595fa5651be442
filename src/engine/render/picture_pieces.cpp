#include "engine/render/picture_pieces.h"

#include "engine/render/draw_list.h"
#include "engine/render/sprite_cache.h"

namespace engine {
namespace {

// A quad by its edges: x0 left, x1 right, y0 bottom, y1 top; u0 and v0 are
// the texture's left and top.
void AddEdges(DrawList& list, Texture* texture, const Affine& world, float x0, float y0, float x1, float y1,
              float u0, float v0, float u1, float v1, Color color, bool opaque) {
  const Vec2 corners[4] = {
      list.ToPixels(world.Apply({x0, y0})),
      list.ToPixels(world.Apply({x1, y0})),
      list.ToPixels(world.Apply({x1, y1})),
      list.ToPixels(world.Apply({x0, y1})),
  };
  const Vec2 uvs[4] = {{u0, v1}, {u1, v1}, {u1, v0}, {u0, v0}};
  list.Quad(texture, corners, uvs, color, opaque);
}

}  // namespace

void AddPicture(DrawList& list, const Sprite& sprite, const Affine& world, Rect local, Rect uv, Color color,
                bool opaque) {
  if (opaque || sprite.pieces.empty() || !list.SplitsPictures() || !(uv == sprite.uv) || sprite.size.x <= 0 ||
      sprite.size.y <= 0) {
    list.Quad(sprite.texture, world, local, uv, color, opaque);
    return;
  }
  // A piece's edges are the same fractions of the rectangle as of the
  // picture, computed alike on both sides of a shared edge, so pieces meet
  // without a seam. Only a colour of full alpha may skip blending.
  const bool solid = color.a >= 1.0f;
  const float to_x = local.width / sprite.size.x, to_y = local.height / sprite.size.y;
  const float to_u = uv.width / sprite.size.x, to_v = uv.height / sprite.size.y;
  for (const Sprite::Piece& piece : sprite.pieces) {
    const Rect& p = piece.pixels;  // y down
    const float left = p.x, right = p.x + p.width, top = p.y, bottom = p.y + p.height;
    const float x0 = left == 0 ? local.x : local.x + left * to_x;
    const float x1 = right == sprite.size.x ? local.x + local.width : local.x + right * to_x;
    const float y0 = bottom == sprite.size.y ? local.y : local.y + local.height - bottom * to_y;
    const float y1 = top == 0 ? local.y + local.height : local.y + local.height - top * to_y;
    const float u0 = left == 0 ? uv.x : uv.x + left * to_u;
    const float u1 = right == sprite.size.x ? uv.x + uv.width : uv.x + right * to_u;
    const float v0 = top == 0 ? uv.y : uv.y + top * to_v;
    const float v1 = bottom == sprite.size.y ? uv.y + uv.height : uv.y + bottom * to_v;
    AddEdges(list, sprite.texture, world, x0, y0, x1, y1, u0, v0, u1, v1, color, piece.opaque && solid);
  }
}

}  // namespace engine
