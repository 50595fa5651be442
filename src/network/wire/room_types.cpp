/*
 * Converts between plain numbers and the custom values that carry them. A public Read method
 * checks the type code first, and then a shared helper checks the body's length before it decodes.
 * The registry entries receive a bare body and start at those same helpers, so they check the
 * length alone. No state is kept, so calls may come in any order.
 */
#include "network/wire/room_types.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

#include "network/wire/protocols.h"
#include "network/wire/wire_error.h"

namespace wire {
namespace {

using GameServer::Common::Protocols;

// The body gets its full size up front because each float is written in place at offset 4 * i: for
// N = 3 the offsets are 0, 4 and 8 in 12 bytes.
template <std::size_t N>
Custom Floats(std::uint8_t code, const std::array<float, N>& numbers) {
  Custom value{code, Bytes(4 * N)};
  for (std::size_t i = 0; i < N; ++i) Protocols::SerializeFloat(numbers[i], value.body.data(), 4 * i);
  return value;
}

// The match is exact, so a longer body fails just as a shorter one does. The code serves the error
// text only.
void Require(ByteView body, std::size_t size, std::uint8_t code) {
  if (body.size() != size)
    throw WireError(fmt::format("custom type {} has {} bytes, not {}", code, body.size(), size));
}

template <std::size_t N>
std::array<float, N> ReadFloats(ByteView body, std::uint8_t code) {
  // This has to precede the loop: DeserializeFloat gets a bare pointer and an offset, so it has no
  // length to check against.
  Require(body, 4 * N, code);
  std::array<float, N> numbers{};
  for (std::size_t i = 0; i < N; ++i) numbers[i] = Protocols::DeserializeFloat(body.data(), 4 * i);
  return numbers;
}

std::int32_t ReadActor(ByteView body) {
  Require(body, 4, RoomTypes::kPlayer);
  std::uint32_t bits = 0;
  // The first byte ends up highest: 00 00 01 02 gives 258. Collecting in an unsigned number keeps
  // the shifts free of sign trouble, and the final cast turns FF FF FF FE into -2.
  for (std::uint8_t byte : body) bits = (bits << 8) | byte;
  return static_cast<std::int32_t>(bits);
}

void RequireCode(const Custom& value, std::uint8_t code) {
  if (value.code != code)
    throw WireError(fmt::format("custom type {} where {} was expected", value.code, code));
}

// Size and code are template parameters so that each instantiation needs nothing but the body and
// can stand in an Entry as it is.
template <std::size_t N, std::uint8_t Code>
Bytes ReencodeFloats(ByteView body) {
  return Floats<N>(Code, ReadFloats<N>(body, Code)).body;
}

template <std::size_t N, std::uint8_t Code>
std::string DescribeFloats(ByteView body) {
  return fmt::format("({})", fmt::join(ReadFloats<N>(body, Code), ", "));
}

}  // namespace

Custom RoomTypes::Vector2(float x, float y) { return Floats<2>(kVector2, {x, y}); }
Custom RoomTypes::Vector3(float x, float y, float z) { return Floats<3>(kVector3, {x, y, z}); }
Custom RoomTypes::Rotation(float x, float y, float z, float w) { return Floats<4>(kRotation, {x, y, z, w}); }

Custom RoomTypes::Player(std::int32_t actor_number) {
  // Shifting the unsigned form takes the bit pattern apart, so -2 goes out as FF FF FF FE and
  // ReadActor restores it.
  auto bits = static_cast<std::uint32_t>(actor_number);
  return {kPlayer, Bytes{static_cast<std::uint8_t>(bits >> 24), static_cast<std::uint8_t>(bits >> 16),
                         static_cast<std::uint8_t>(bits >> 8), static_cast<std::uint8_t>(bits)}};
}

std::array<float, 2> RoomTypes::ReadVector2(const Custom& value) {
  RequireCode(value, kVector2);
  return ReadFloats<2>(value.body, kVector2);
}

std::array<float, 3> RoomTypes::ReadVector3(const Custom& value) {
  RequireCode(value, kVector3);
  return ReadFloats<3>(value.body, kVector3);
}

std::array<float, 4> RoomTypes::ReadRotation(const Custom& value) {
  RequireCode(value, kRotation);
  return ReadFloats<4>(value.body, kRotation);
}

std::int32_t RoomTypes::ReadPlayer(const Custom& value) {
  RequireCode(value, kPlayer);
  return ReadActor(value.body);
}

std::vector<CustomTypeRegistry::Entry> RoomTypes::Entries() {
  return {
      {kVector2, "Tarvic.Vector2", ReencodeFloats<2, kVector2>, DescribeFloats<2, kVector2>},
      {kVector3, "Tarvic.Vector3", ReencodeFloats<3, kVector3>, DescribeFloats<3, kVector3>},
      {kRotation, "Tarvic.Quaternion", ReencodeFloats<4, kRotation>, DescribeFloats<4, kRotation>},
      {kPlayer, "Network.TarvicPlayer", [](ByteView body) { return Player(ReadActor(body)).body; },
       [](ByteView body) { return fmt::format("actor {}", ReadActor(body)); }},
  };
}

}  // namespace wire
