#pragma once
// What travels in one message of the peer: an operation request (the client
// asks), an operation response (the server answers a request) and an event
// (the server's push or a room event). Each carries a parameter table.
#include <cstdint>
#include <optional>
#include <string>

#include "network/wire/table.h"

namespace wire {

// The message kinds of the peer's header byte (the peer's own kind 0 is its key exchange).
struct PacketKind {
  static constexpr std::uint8_t Request = 1;
  static constexpr std::uint8_t Response = 2;
  static constexpr std::uint8_t Event = 3;
};

struct OperationRequest {
  std::uint8_t code = 0;
  Table parameters;
  bool operator==(const OperationRequest&) const = default;
};

struct OperationResponse {
  std::uint8_t code = 0;
  std::int16_t return_code = 0;  // the library's code, not the message's ErrorCode (key 3)
  std::optional<std::string> debug_message;
  Table parameters;
  bool operator==(const OperationResponse&) const = default;
};

struct EventData {
  std::uint8_t code = 0;
  Table parameters;
  bool operator==(const EventData&) const = default;
};

}  // namespace wire
