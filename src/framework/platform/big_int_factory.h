#pragma once
// Conversions between the hex texts and byte strings of the signed server
// answer and BigInteger. Hex texts may be written as 0x...L.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "framework/platform/big_integer.h"

namespace Vantor::Utilities::Cryptor {

class BigIntFactory {
 public:
  // Without a leading "0x" and a trailing "L"; either case of digits.
  static BigInteger Create(std::string_view hexInt);
  // The number's bytes, least significant first; zero gives one 0 byte.
  // For non-negative numbers.
  static std::vector<uint8_t> ToByteArray(const BigInteger& number);
  // The inverse of ToByteArray: `stream` holds the bytes least significant first.
  static BigInteger Attach(std::span<const uint8_t> stream);
};

}  // namespace Vantor::Utilities::Cryptor
