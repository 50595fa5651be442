#pragma once
// The byte layouts of the two geometric custom wire types: big-endian floats
// on every machine, no header. Short input throws EndOfDataError; longer
// input is read from its start.
#include <cstddef>
#include <cstdint>

#include "network/wire/value.h"

namespace TarvicHive::Model {
struct Vector;
struct BoundingBox;
}  // namespace TarvicHive::Model

namespace GameServer::Common {

enum class CustomTypeCodes : std::int32_t { Vector = 0, BoundingBox = 1 };

struct Protocols {
  static void SerializeFloat(float x, std::uint8_t* destination, std::size_t offset);
  static float DeserializeFloat(const std::uint8_t* data, std::size_t offset);
  static wire::Bytes SerializeVector(const TarvicHive::Model::Vector& vector);
  static TarvicHive::Model::Vector DeserializeVector(wire::ByteView data);
  static wire::Bytes SerializeBoundingBox(const TarvicHive::Model::BoundingBox& box);
  static TarvicHive::Model::BoundingBox DeserializeBoundingBox(wire::ByteView data);
};

}  // namespace GameServer::Common
