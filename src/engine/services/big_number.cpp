/*
 * Wraps an OpenSSL BIGNUM as a value type: the number lives in a heap-held Value that frees it,
 * copies duplicate the digits and moves swap the pointers. Failure results from OpenSSL are turned
 * into exceptions. The word-sized operations work on the magnitude and put the sign back
 * afterwards.
 */
#include "engine/services/big_number.h"

#include <openssl/bn.h>

#include <new>
#include <stdexcept>

namespace engine {

struct BigNumber::Value {
  BIGNUM* number = nullptr;
  Value() : number(BN_new()) {
    if (!number) throw std::bad_alloc();
  }
  ~Value() { BN_free(number); }
  Value(const Value&) = delete;
  Value& operator=(const Value&) = delete;
};

namespace {

// For the OpenSSL calls that return 1 on success; another result is reported as a lack of memory.
void Check(int result) {
  if (result != 1) throw std::bad_alloc();
}

}  // namespace

BigNumber::BigNumber() : value_(std::make_unique<Value>()) {}
BigNumber::~BigNumber() = default;

BigNumber::BigNumber(const BigNumber& other) : value_(std::make_unique<Value>()) {
  if (!BN_copy(value_->number, other.value_->number)) throw std::bad_alloc();
}

BigNumber& BigNumber::operator=(const BigNumber& other) {
  if (this != &other && !BN_copy(value_->number, other.value_->number)) throw std::bad_alloc();
  return *this;
}

// A moved-from number is zero again, so that it stays usable.
BigNumber::BigNumber(BigNumber&& other) noexcept : value_(std::make_unique<Value>()) {
  std::swap(value_, other.value_);
}

BigNumber& BigNumber::operator=(BigNumber&& other) noexcept {
  // The swap leaves this number's former value in `other`, so both objects still own a Value, and
  // assigning a number to itself changes nothing.
  std::swap(value_, other.value_);
  return *this;
}

BigNumber BigNumber::FromBytes(std::span<const uint8_t> big_endian) {
  BigNumber result;
  if (!BN_bin2bn(big_endian.data(), static_cast<int>(big_endian.size()), result.value_->number))
    throw std::bad_alloc();
  return result;
}

std::vector<uint8_t> BigNumber::Bytes() const {
  std::vector<uint8_t> bytes(static_cast<size_t>(BN_num_bytes(value_->number)));
  BN_bn2bin(value_->number, bytes.data());
  return bytes;
}

bool BigNumber::IsZero() const { return BN_is_zero(value_->number); }
bool BigNumber::IsNegative() const { return BN_is_negative(value_->number); }
void BigNumber::SetNegative(bool negative) { BN_set_negative(value_->number, negative ? 1 : 0); }
int BigNumber::BitCount() const { return BN_num_bits(value_->number); }

void BigNumber::MultiplyAdd(uint32_t factor, uint32_t addend) {
  bool negative = IsNegative();
  // BN_add_word would bring a negative number nearer to zero. With the sign set aside, -5 with
  // factor 10 and addend 3 goes through 5, 50 and 53 and ends as -53.
  SetNegative(false);
  Check(BN_mul_word(value_->number, factor));
  Check(BN_add_word(value_->number, addend));
  SetNegative(negative);
}

uint32_t BigNumber::DivideBy(uint32_t divisor) {
  if (divisor == 0) throw std::invalid_argument("division by zero");
  bool negative = IsNegative();
  SetNegative(false);
  BN_ULONG remainder = BN_div_word(value_->number, divisor);
  // The error value cannot be mistaken for a real remainder, which is below the 32-bit divisor.
  if (remainder == static_cast<BN_ULONG>(-1)) throw std::bad_alloc();
  // -53 divided by 10 leaves -5 and returns 3. A quotient of zero stays without a sign, because
  // BN_set_negative ignores zero.
  SetNegative(negative);
  return static_cast<uint32_t>(remainder);
}

BigNumber BigNumber::ModPow(const BigNumber& exponent, const BigNumber& modulus) const {
  if (modulus.IsZero() || modulus.IsNegative()) throw std::invalid_argument("the modulus must be positive");
  if (exponent.IsNegative()) throw std::invalid_argument("the exponent must not be negative");
  std::unique_ptr<BN_CTX, decltype(&BN_CTX_free)> context(BN_CTX_new(), BN_CTX_free);
  if (!context) throw std::bad_alloc();
  BigNumber base;
  // Brings the base into [0, modulus) first, also when this number is negative: -3 with modulus 7
  // becomes 4.
  Check(BN_nnmod(base.value_->number, value_->number, modulus.value_->number, context.get()));
  BigNumber result;
  Check(BN_mod_exp(result.value_->number, base.value_->number, exponent.value_->number,
                   modulus.value_->number, context.get()));
  return result;
}

bool BigNumber::operator==(const BigNumber& other) const {
  // BN_cmp takes the sign into account, so 5 and -5 differ.
  return BN_cmp(value_->number, other.value_->number) == 0;
}

}  // namespace engine
