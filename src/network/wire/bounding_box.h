#pragma once
// An axis-aligned box shared with the server; custom wire type 1, Min then
// Max on the wire (24 big-endian bytes). No message carries one.
#include <span>
#include <string>

#include "network/wire/vector.h"

namespace TarvicHive::Model {

struct BoundingBox {
  Vector Max;
  Vector Min;

  BoundingBox() = default;
  BoundingBox(Vector min, Vector max) : Max(max), Min(min) {}

  // The smallest box holding every point; throws std::invalid_argument for none.
  static BoundingBox CreateFromPoints(std::span<const Vector> points);
  Vector Size() const { return Max - Min; }
  bool Contains(Vector point) const;
  bool Contains2D(Vector point) const;
  BoundingBox IntersectWith(const BoundingBox& other) const;
  // Overlapping, or apart by at most 5 units, along both X and Y.
  bool Collision(const BoundingBox& other) const;
  bool IsValid() const;
  std::string ToString() const;
  bool operator==(const BoundingBox&) const = default;
};

}  // namespace TarvicHive::Model
