#pragma once
// A signed whole number of any size, for formats that carry big numbers
// (a signed server answer checked with raw RSA). The operations are the few
// that such a format needs; value semantics.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class BigNumber {
 public:
  BigNumber();  // zero
  ~BigNumber();
  BigNumber(const BigNumber& other);
  BigNumber& operator=(const BigNumber& other);
  BigNumber(BigNumber&& other) noexcept;
  BigNumber& operator=(BigNumber&& other) noexcept;

  // A non-negative number from its bytes, most significant first.
  static BigNumber FromBytes(std::span<const uint8_t> big_endian);
  // The magnitude, most significant byte first, without leading zero bytes;
  // zero gives no bytes.
  std::vector<uint8_t> Bytes() const;

  bool IsZero() const;
  bool IsNegative() const;
  void SetNegative(bool negative);  // no effect on zero
  // Bits of the magnitude; 0 for zero.
  int BitCount() const;

  // magnitude := magnitude * factor + addend.
  void MultiplyAdd(uint32_t factor, uint32_t addend);
  // magnitude := magnitude / divisor; returns the remainder. Throws
  // std::invalid_argument for a divisor of 0.
  uint32_t DivideBy(uint32_t divisor);
  // this^exponent mod modulus, in [0, modulus). Throws std::invalid_argument
  // for a modulus that is not positive or a negative exponent.
  BigNumber ModPow(const BigNumber& exponent, const BigNumber& modulus) const;

  bool operator==(const BigNumber& other) const;

 private:
  struct Value;
  std::unique_ptr<Value> value_;
};

}  // namespace engine
