#pragma once
// The project's 32 physics layers: a name each and which pairs of layers
// collide. A node's layer number picks its row. Masks are bit sets of layer
// numbers (bit n = layer n), as queries take them. One table a process; the
// game fills it at start, and a change applies to the next contact test.
#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class PhysicsLayers {
 public:
  static constexpr int kCount = 32;
  static PhysicsLayers& Global();

  // Every layer unnamed and colliding with every other.
  void Reset();
  void SetName(int layer, std::string name);
  const std::string& Name(int layer) const;  // empty when unnamed or out of range
  // The number of a named layer, or -1.
  int Find(std::string_view name) const;
  // The mask of the named layers; throws std::invalid_argument for an unknown name.
  uint32_t Mask(std::initializer_list<std::string_view> names) const;

  void SetCollides(int a, int b, bool collides);
  bool Collides(int a, int b) const;
  // Whether `layer` is a member of `mask`.
  static bool InMask(int layer, uint32_t mask) {
    return layer >= 0 && layer < kCount && (mask >> layer) & 1u;
  }

 private:
  PhysicsLayers() { Reset(); }
  std::array<std::string, kCount> names_;
  std::array<uint32_t, kCount> collides_{};  // row a: bit b set when a meets b
};

}  // namespace engine
