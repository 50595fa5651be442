#include "network/wire/protocols.h"

#include <bit>

#include "network/wire/bounding_box.h"
#include "network/wire/vector.h"
#include "network/wire/wire_error.h"

namespace GameServer::Common {
namespace {

constexpr std::size_t kVectorSize = 12;
constexpr std::size_t kBoxSize = 24;

void Require(wire::ByteView data, std::size_t size, const char* what) {
  if (data.size() < size)
    throw wire::EndOfDataError(std::string(what) + " needs " + std::to_string(size) + " bytes");
}

void PutVector(const TarvicHive::Model::Vector& v, std::uint8_t* destination) {
  Protocols::SerializeFloat(v.X, destination, 0);
  Protocols::SerializeFloat(v.Y, destination, 4);
  Protocols::SerializeFloat(v.Z, destination, 8);
}

TarvicHive::Model::Vector GetVector(const std::uint8_t* data) {
  return {Protocols::DeserializeFloat(data, 0), Protocols::DeserializeFloat(data, 4),
          Protocols::DeserializeFloat(data, 8)};
}

}  // namespace

void Protocols::SerializeFloat(float x, std::uint8_t* destination, std::size_t offset) {
  auto bits = std::bit_cast<std::uint32_t>(x);
  for (std::size_t i = 0; i < 4; ++i)
    destination[offset + i] = static_cast<std::uint8_t>(bits >> (24 - 8 * i));
}

float Protocols::DeserializeFloat(const std::uint8_t* data, std::size_t offset) {
  std::uint32_t bits = 0;
  for (std::size_t i = 0; i < 4; ++i) bits = (bits << 8) | data[offset + i];
  return std::bit_cast<float>(bits);
}

wire::Bytes Protocols::SerializeVector(const TarvicHive::Model::Vector& vector) {
  wire::Bytes bytes(kVectorSize);
  PutVector(vector, bytes.data());
  return bytes;
}

TarvicHive::Model::Vector Protocols::DeserializeVector(wire::ByteView data) {
  Require(data, kVectorSize, "Vector");
  return GetVector(data.data());
}

wire::Bytes Protocols::SerializeBoundingBox(const TarvicHive::Model::BoundingBox& box) {
  wire::Bytes bytes(kBoxSize);
  PutVector(box.Min, bytes.data());
  PutVector(box.Max, bytes.data() + kVectorSize);
  return bytes;
}

TarvicHive::Model::BoundingBox Protocols::DeserializeBoundingBox(wire::ByteView data) {
  Require(data, kBoxSize, "BoundingBox");
  return {GetVector(data.data()), GetVector(data.data() + kVectorSize)};
}

}  // namespace GameServer::Common
