#pragma once
// A decimal number as the shared binary helpers carry it: four int32 words,
// low, middle, high, then the sign and scale word.
#include <cstdint>

namespace GameProtocol::Protocol {

struct BinaryDecimal {
  std::int32_t low = 0;
  std::int32_t middle = 0;
  std::int32_t high = 0;
  std::int32_t flags = 0;  // sign in bit 31, scale in bits 16 to 23
  bool operator==(const BinaryDecimal&) const = default;
};

}  // namespace GameProtocol::Protocol
