/*
 * Decodes packets through a codec made anew for each call over one registry shared by the process,
 * so a type registered between calls reaches the next one.
 */
#include "network/tools/replay_decoder.h"

#include "network/wire/packet_codec.h"

namespace Corvane::Client::Tarvic {

wire::CustomTypeRegistry& Protocol::Registry() {
  // Created on the first call, whoever makes it.
  static wire::CustomTypeRegistry registry;
  return registry;
}

wire::OperationResponse FakeOperations::DeserializeToResponse(wire::ByteView bytes) {
  return wire::PacketCodec(Protocol::Registry()).DecodeResponse(bytes);
}

wire::EventData FakeOperations::DeserializeToEventData(wire::ByteView bytes) {
  return wire::PacketCodec(Protocol::Registry()).DecodeEvent(bytes);
}

}  // namespace Corvane::Client::Tarvic
