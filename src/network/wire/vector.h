#pragma once
// The position type shared with the server: three single-precision numbers.
// It travels as custom wire type 0, twelve big-endian bytes (Protocols).
#include <string>

#include "engine/scene/math.h"

namespace TarvicHive::Model {

struct Vector {
  // Single-precision value nearest to one millionth; IsZero compares strictly against it.
  static constexpr float TOLERANCE = 1e-6F;
  static const Vector Zero;

  float X = 0;
  float Y = 0;
  float Z = 0;

  constexpr Vector() = default;
  constexpr Vector(float x, float y, float z = 0) : X(x), Y(y), Z(z) {}

  friend constexpr Vector operator+(Vector a, Vector b) { return {a.X + b.X, a.Y + b.Y, a.Z + b.Z}; }
  friend constexpr Vector operator-(Vector a, Vector b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
  friend constexpr Vector operator-(Vector a) { return {-a.X, -a.Y, -a.Z}; }
  friend constexpr Vector operator*(Vector a, float f) { return {a.X * f, a.Y * f, a.Z * f}; }
  friend constexpr Vector operator*(Vector a, int n) { return a * static_cast<float>(n); }
  friend constexpr Vector operator/(Vector a, int n) {
    auto f = static_cast<float>(n);
    return {a.X / f, a.Y / f, a.Z / f};
  }
  bool operator==(const Vector&) const = default;

  static Vector Min(Vector a, Vector b);
  static Vector Max(Vector a, Vector b);
  bool IsZero() const;
  // Squared length, no root.
  float Len2() const { return X * X + Y * Y + Z * Z; }
  // "(x,y,z)"
  std::string ToString() const;

  // To and from the engine's vector, axis for axis.
  static constexpr Vector ToTarvicVector(engine::Vec3 vector3) { return {vector3.x, vector3.y, vector3.z}; }
  constexpr engine::Vec3 ToVector3() const { return {X, Y, Z}; }
};

}  // namespace TarvicHive::Model
