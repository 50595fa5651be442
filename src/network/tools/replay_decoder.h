#pragma once
// The replay tool's own packet decoder, with a custom-type table of its own
// into which the start-up registers every custom wire type, as it does the
// peer's. Same codec as the live traffic.
#include "network/wire/custom_type_registry.h"
#include "network/wire/operation_frames.h"

namespace Corvane::Client::Tarvic {

struct Protocol {
  static wire::CustomTypeRegistry& Registry();
  // False, changing nothing, when the code or the type is registered already.
  static bool TryRegisterType(wire::CustomTypeRegistry::Entry entry) {
    return Registry().Register(std::move(entry));
  }
};

struct FakeOperations {
  // Throw wire::WireError for bytes that do not decode.
  static wire::OperationResponse DeserializeToResponse(wire::ByteView bytes);
  static wire::EventData DeserializeToEventData(wire::ByteView bytes);
};

}  // namespace Corvane::Client::Tarvic
