#pragma once
// The bytes of requests, responses and events, and of the typed values in
// their tables (docs/wire-format.md has the whole layout). Decoding is
// strict and bounded: it checks every length and count against the bytes
// left before it allocates, refuses nesting deeper than kMaximumDepth, a
// packet over kMaximumBytes, bytes after the end, a key twice, and a custom
// value whose code the registry does not know or whose body does not decode;
// each refusal throws a WireError that names the cause, and nothing half
// decoded is handed on. The registry is the process's own by default; the
// replay tool brings its own.
#include <cstddef>

#include "network/wire/bytes.h"
#include "network/wire/operation_frames.h"

namespace wire {

class CustomTypeRegistry;

class PacketCodec {
 public:
  // Tables, dictionaries and lists inside one another, the outermost table counting as 1.
  static constexpr int kMaximumDepth = 8;
  static constexpr std::size_t kMaximumBytes = 256 * 1024;

  // Type tags of the typed values.
  enum Tag : std::uint8_t {
    kNull = 0,
    kByte = 1,
    kBool = 2,
    kInt16 = 3,
    kInt32 = 4,
    kInt64 = 5,
    kFloat32 = 6,
    kText = 7,
    kInt16Array = 8,
    kInt32Array = 9,
    kTextArray = 10,
    kCustom = 11,
    kCustomArray = 12,
    kTable = 13,
    kDictionary = 14,
    kList = 15,
  };

  PacketCodec();
  explicit PacketCodec(const CustomTypeRegistry& registry) : registry_(&registry) {}

  Bytes Encode(const OperationRequest& request) const;
  Bytes Encode(const OperationResponse& response) const;
  Bytes Encode(const EventData& event) const;

  OperationRequest DecodeRequest(ByteView bytes) const;
  OperationResponse DecodeResponse(ByteView bytes) const;
  EventData DecodeEvent(ByteView bytes) const;

  // One typed value alone (the custom values are checked as in a packet).
  Bytes EncodeValue(const Value& value) const;
  Value DecodeValue(ByteView bytes) const;

 private:
  const CustomTypeRegistry* registry_;
};

}  // namespace wire
