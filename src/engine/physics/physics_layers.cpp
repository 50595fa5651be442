/*
 * Keeps the layer names and a collision matrix with one 32-bit row a layer. SetName and
 * SetCollides throw for a layer out of range, while Name and Collides answer with an empty name
 * and false.
 */
#include "engine/physics/physics_layers.h"

#include <stdexcept>

namespace engine {
namespace {

bool Valid(int layer) { return layer >= 0 && layer < PhysicsLayers::kCount; }

}  // namespace

PhysicsLayers& PhysicsLayers::Global() {
  static PhysicsLayers layers;
  return layers;
}

void PhysicsLayers::Reset() {
  for (auto& name : names_) name.clear();
  collides_.fill(~0u);
}

void PhysicsLayers::SetName(int layer, std::string name) {
  if (!Valid(layer)) throw std::out_of_range("physics layer " + std::to_string(layer));
  names_[layer] = std::move(name);
}

const std::string& PhysicsLayers::Name(int layer) const {
  static const std::string none;
  return Valid(layer) ? names_[layer] : none;
}

int PhysicsLayers::Find(std::string_view name) const {
  // Unnamed layers hold empty strings, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  for (int i = 0; i < kCount; ++i)
    if (names_[i] == name) return i;
  return -1;
}

uint32_t PhysicsLayers::Mask(std::initializer_list<std::string_view> names) const {
  uint32_t mask = 0;
  for (auto name : names) {
    int layer = Find(name);
    if (layer < 0) throw std::invalid_argument("no physics layer '" + std::string(name) + "'");
    // Names on layers 3 and 5 give 8 | 32 = 40.
    mask |= 1u << layer;
  }
  return mask;
}

void PhysicsLayers::SetCollides(int a, int b, bool collides) {
  if (!Valid(a) || !Valid(b)) throw std::out_of_range("physics layer pair");
  if (collides) {
    // Both rows are written, so that Collides gives the same answer in either order: for 9 and 4,
    // bit 4 of row 9 and bit 9 of row 4.
    collides_[a] |= 1u << b;
    collides_[b] |= 1u << a;
  } else {
    collides_[a] &= ~(1u << b);
    collides_[b] &= ~(1u << a);
  }
}

bool PhysicsLayers::Collides(int a, int b) const { return Valid(a) && Valid(b) && (collides_[a] >> b) & 1u; }

}  // namespace engine
