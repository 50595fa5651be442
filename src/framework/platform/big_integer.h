#pragma once
// A signed whole number of at most `maxLength` 32-bit words in two's
// complement (32768 bits), as the signed server answer carries it: parsed and
// written in any radix from 2 to 36, raised to a power modulo another.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/big_number.h"

namespace Vantor::Utilities::Cryptor {

// Bad digits, and values beyond `maxLength` words.
class ArithmeticError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class BigInteger {
 public:
  static constexpr int maxLength = 1024;  // words of 32 bits

  BigInteger() = default;  // zero
  // Throws ArithmeticError "Invalid string in constructor." for a digit not
  // below the radix, "Positive overflow in constructor." or "Negative
  // underflow in constructor." for a value that does not fit.
  BigInteger(std::string_view value, int32_t radix);

  // Upper-case digits, a leading "-" when negative. Throws
  // std::invalid_argument "Radix must be >= 2 and <= 36".
  std::string ToString(int32_t radix) const;
  BigInteger modPow(const BigInteger& exp, const BigInteger& n) const;
  // The magnitude, most significant byte first, without leading zero bytes;
  // zero gives the single byte 0.
  std::vector<uint8_t> getBytes() const;

  bool operator==(const BigInteger& other) const { return value_ == other.value_; }

 private:
  explicit BigInteger(engine::BigNumber value) : value_(std::move(value)) {}
  engine::BigNumber value_;
};

}  // namespace Vantor::Utilities::Cryptor
