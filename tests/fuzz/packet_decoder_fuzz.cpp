// Feeds any bytes to the packet decoder: the first byte picks a request, a
// response or an event, the rest is the packet. Decoding may refuse the bytes
// (WireError) but must never crash or allocate without bound, and what it
// accepts must encode to bytes that decode to the same packet.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "fuzz/fuzz_seeds.h"
#include "network/wire/custom_type_registry.h"
#include "network/wire/dictionary.h"
#include "network/wire/packet_codec.h"
#include "network/wire/protocols.h"
#include "network/wire/room_types.h"
#include "network/wire/vector.h"
#include "network/wire/wire_error.h"
#include "protocol/common/catalogue.h"

namespace {

const wire::PacketCodec& Codec() {
  static const wire::CustomTypeRegistry registry = [] {
    wire::CustomTypeRegistry made;
    protocol::RegisterCustomObjects(made);
    for (const auto& entry : wire::RoomTypes::Entries()) made.Register(entry);
    return made;
  }();
  static const wire::PacketCodec codec(registry);
  return codec;
}

template <class Packet>
void RoundTrip(const Packet& packet, Packet (wire::PacketCodec::*decode)(wire::ByteView) const) {
  wire::Bytes again = Codec().Encode(packet);
  if (!((Codec().*decode)(again) == packet)) std::abort();
}

std::vector<std::uint8_t> Seed(std::uint8_t kind, wire::Bytes packet) {
  packet.insert(packet.begin(), kind);
  return packet;
}

}  // namespace

std::vector<std::vector<std::uint8_t>> FuzzSeeds() {
  using wire::Value;
  auto properties = std::make_shared<const wire::Dictionary>(
      wire::Dictionary{{Value(std::uint8_t{255}), Value(std::uint8_t{4})}, {Value("name"), Value("Zido")}});
  auto list = std::make_shared<const std::vector<Value>>(std::vector<Value>{Value(true), Value(2.5F)});
  wire::Custom vector{0, GameServer::Common::Protocols::SerializeVector(TarvicHive::Model::Vector(1, 2, 3))};
  wire::Table table{
      {0, Value(std::uint8_t{0})},
      {2, Value(std::int32_t{17})},
      {5, Value("UDT0")},
      {10, Value(std::vector<std::int32_t>{1, 2})},
      {11, Value(std::vector<std::string>{"a"})},
      {12, Value(vector)},
      {13, Value(wire::CustomArray{0, {vector.body}})},
      {14, Value(std::make_shared<const wire::Table>(wire::Table{{1, Value(std::int16_t{3})}}))},
      {15, Value(wire::RoomTypes::Rotation(0, 0, 0, 1))},
      {16, Value(wire::RoomTypes::Player(3))},
      {248, Value(properties)},
      {249, Value(list)}};
  return {Seed(0, Codec().Encode(wire::OperationRequest{215, table})),
          Seed(1, Codec().Encode(wire::OperationResponse{215, 0, "debug", table})),
          Seed(2, Codec().Encode(wire::EventData{92, table}))};
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  wire::ByteView packet(data + 1, size - 1);
  try {
    switch (data[0] % 3) {
      case 0: RoundTrip(Codec().DecodeRequest(packet), &wire::PacketCodec::DecodeRequest); break;
      case 1: RoundTrip(Codec().DecodeResponse(packet), &wire::PacketCodec::DecodeResponse); break;
      default: RoundTrip(Codec().DecodeEvent(packet), &wire::PacketCodec::DecodeEvent); break;
    }
  } catch (const wire::WireError&) {
    // Refused: the peer logs and drops such a packet.
  }
  return 0;
}
