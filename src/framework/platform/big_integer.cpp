/*
 * Wraps engine::BigNumber, which holds a sign and a magnitude, and adds the text format, the size
 * limit and the error types that callers rely on. The limit is enforced where text is parsed;
 * results of arithmetic enter through the private constructor, which does not check it.
 */
#include "framework/platform/big_integer.h"

#include <algorithm>

namespace Vantor::Utilities::Cryptor {
namespace {

constexpr int kMaxBits = BigInteger::maxLength * 32;

// Expects letters already in upper case. 99 is above the highest radix, 36, so the caller's single
// comparison rejects unknown characters as well as digits that are too large.
int DigitOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

std::string_view Trim(std::string_view text) {
  auto blank = [](char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
  };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Exactly 2^(kMaxBits - 1): the one negative magnitude with the top bit set.
bool IsLowestNegative(const engine::BigNumber& magnitude) {
  if (magnitude.BitCount() != kMaxBits) return false;
  auto bytes = magnitude.Bytes();
  return std::all_of(bytes.begin() + 1, bytes.end(), [](uint8_t b) { return b == 0; });
}

}  // namespace

BigInteger::BigInteger(std::string_view value, int32_t radix) {
  if (radix < 2 || radix > 36) throw std::invalid_argument("Radix must be >= 2 and <= 36");
  std::string text(Trim(value));
  // Folds case in the local copy, because DigitOf knows upper-case letters only.
  for (char& c : text)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  std::string_view digits = text;
  bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.remove_prefix(1);
  // Each step multiplies by the radix and adds the digit: "1A" in radix 16 goes 1, then 1 * 16 +
  // 10 = 26. Empty text skips the loop and leaves zero.
  for (char c : digits) {
    int digit = DigitOf(c);
    if (digit >= radix) throw ArithmeticError("Invalid string in constructor.");
    value_.MultiplyAdd(static_cast<uint32_t>(radix), static_cast<uint32_t>(digit));
    // Checked as it grows, so that a long text cannot grow a huge number.
    if (value_.BitCount() > kMaxBits) break;
  }
  // A text cut short by the break is already over the limit and fails below, so a bad digit after
  // the cut is reported as an overflow, not as an invalid string.
  int bits = value_.BitCount();
  // The top bit is the sign in two's complement, so a positive value may use 32767 of the 32768
  // bits.
  if (!negative && bits > kMaxBits - 1) throw ArithmeticError("Positive overflow in constructor.");
  if (negative && bits > kMaxBits - 1 && !IsLowestNegative(value_))
    throw ArithmeticError("Negative underflow in constructor.");
  value_.SetNegative(negative);
}

std::string BigInteger::ToString(int32_t radix) const {
  static constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (radix < 2 || radix > 36) throw std::invalid_argument("Radix must be >= 2 and <= 36");
  // The loop below would write no digit at all for zero.
  if (value_.IsZero()) return "0";
  engine::BigNumber rest = value_;
  // The sign is dropped from the copy so that the remainders are plain indexes into kDigits;
  // value_ still has it for the minus below.
  rest.SetNegative(false);
  std::string text;
  while (!rest.IsZero()) text.push_back(kDigits[rest.DivideBy(static_cast<uint32_t>(radix))]);
  if (value_.IsNegative()) text.push_back('-');
  // Digits come out lowest first, with the sign last: -26 in radix 16 is collected as "A1-" and
  // turned into "-1A".
  std::reverse(text.begin(), text.end());
  return text;
}

BigInteger BigInteger::modPow(const BigInteger& exp, const BigInteger& n) const {
  try {
    return BigInteger(value_.ModPow(exp.value_, n.value_));
  } catch (const std::invalid_argument& error) {
    // Gives callers the one error type they also get from parsing; a handler for ArithmeticError
    // would not catch std::invalid_argument.
    throw ArithmeticError(error.what());
  }
}

std::vector<uint8_t> BigInteger::getBytes() const {
  auto bytes = value_.Bytes();
  if (bytes.empty()) bytes.push_back(0);
  return bytes;
}

}  // namespace Vantor::Utilities::Cryptor
