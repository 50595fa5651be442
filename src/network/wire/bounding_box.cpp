/*
 * Builds and compares boxes by their lowest and highest corners, with the edges counted as inside.
 * IntersectWith does not refuse boxes that lie apart: its result then has Min above Max on some
 * axis, which IsValid reports as false and Collision uses to measure the gap.
 */
#include "network/wire/bounding_box.h"

#include <fmt/format.h>

#include <stdexcept>

namespace TarvicHive::Model {

BoundingBox BoundingBox::CreateFromPoints(std::span<const Vector> points) {
  if (points.empty()) throw std::invalid_argument("points");
  // Starting from a real point keeps any made-up corner from stretching the box.
  BoundingBox box(points.front(), points.front());
  for (const Vector& point : points.subspan(1)) {
    box.Min = Vector::Min(box.Min, point);
    box.Max = Vector::Max(box.Max, point);
  }
  return box;
}

bool BoundingBox::Contains(Vector p) const { return Contains2D(p) && Min.Z <= p.Z && p.Z <= Max.Z; }

bool BoundingBox::Contains2D(Vector p) const {
  return Min.X <= p.X && p.X <= Max.X && Min.Y <= p.Y && p.Y <= Max.Y;
}

BoundingBox BoundingBox::IntersectWith(const BoundingBox& other) const {
  return BoundingBox(Vector::Max(Min, other.Min), Vector::Min(Max, other.Max));
}

bool BoundingBox::Collision(const BoundingBox& other) const {
  // Boxes up to this far apart still count as touching.
  constexpr float kReach = 5;
  BoundingBox overlap = IntersectWith(other);
  // For X ranges 0 to 10 and 14 to 20 the overlap runs from 14 to 10, and 14 - 5 = 9 passes; from
  // 16 it would be 11 and fail. Z is ignored.
  return overlap.Min.X - kReach <= overlap.Max.X && overlap.Min.Y - kReach <= overlap.Max.Y;
}

bool BoundingBox::IsValid() const { return Max.X >= Min.X && Max.Y >= Min.Y && Max.Z >= Min.Z; }

std::string BoundingBox::ToString() const {
  return fmt::format("Min:({},{},{}), Max:({},{},{})", Min.X, Min.Y, Min.Z, Max.X, Max.Y, Max.Z);
}

}  // namespace TarvicHive::Model
