#pragma once
// The four custom wire types of the room layer: a 2-D vector (87), a 3-D
// vector (86), a rotation (81) and a player by its actor number (80). Their
// bodies are fixed-size runs of big-endian numbers (floats as IEEE 754 single
// precision, the actor number as a two's-complement int32), with no header; a
// body of any other size does not decode (WireError), so a relay never
// passes on a truncated or padded value.
#include <array>
#include <cstdint>
#include <vector>

#include "network/wire/custom_type_registry.h"
#include "network/wire/value.h"

namespace wire {

struct RoomTypes {
  static constexpr std::uint8_t kPlayer = 80;
  static constexpr std::uint8_t kRotation = 81;
  static constexpr std::uint8_t kVector3 = 86;
  static constexpr std::uint8_t kVector2 = 87;

  static Custom Vector2(float x, float y);
  static Custom Vector3(float x, float y, float z);
  static Custom Rotation(float x, float y, float z, float w);
  static Custom Player(std::int32_t actor_number);

  // The numbers of a body of that code; WireError for another code or size.
  static std::array<float, 2> ReadVector2(const Custom& value);
  static std::array<float, 3> ReadVector3(const Custom& value);
  static std::array<float, 4> ReadRotation(const Custom& value);
  static std::int32_t ReadPlayer(const Custom& value);

  // The registrations, in the order the room layer makes them: 87, 86, 81, 80.
  static std::vector<CustomTypeRegistry::Entry> Entries();
};

}  // namespace wire
