/*
 * Intersects rectangles and builds, chains and inverts the affine matrices that nodes use to pass
 * between local and parent space.
 */
#include "engine/scene/math.h"

#include <algorithm>
#include <numbers>

namespace engine {

Rect Rect::Intersect(const Rect& o) const {
  float left = std::max(x, o.x), bottom = std::max(y, o.y);
  // Ranges that do not meet give a negative difference: 0..2 against 5..7 yields max(0, 2 - 5) = 0
  // wide.
  float right = std::min(x + width, o.x + o.width), top = std::min(y + height, o.y + o.height);
  return {left, bottom, std::max(0.0f, right - left), std::max(0.0f, top - bottom)};
}

Affine Affine::Compose(Vec2 position, float rotation_degrees, Vec2 scale) {
  // Without rotation the sine and cosine are skipped, which keeps the off-diagonal terms exactly
  // 0.
  if (rotation_degrees == 0) return {scale.x, 0, 0, scale.y, position.x, position.y};
  float radians = rotation_degrees * std::numbers::pi_v<float> / 180.0f;
  float cos = std::cos(radians), sin = std::sin(radians);
  return {cos * scale.x, sin * scale.x, -sin * scale.y, cos * scale.y, position.x, position.y};
}

Affine Affine::operator*(const Affine& o) const {
  return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
          b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Affine Affine::Inverse() const {
  float det = Determinant();
  if (det == 0) return {0, 0, 0, 0, 0, 0};
  float inv = 1 / det;
  // The translation is undone too: scale 2 with tx 10 gives det 4 and (0 - 2 * 10) / 4 = -5.
  return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
}

}  // namespace engine
