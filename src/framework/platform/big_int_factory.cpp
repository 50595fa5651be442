/*
 * Converts by way of hex text in both directions: BigInteger parses and prints the digits, and the
 * code here only strips marks, pads and reverses byte order. ToByteArray and Attach must keep the
 * same order, or numbers would not survive the round trip.
 */
#include "framework/platform/big_int_factory.h"

#include <stdexcept>
#include <string>

namespace Vantor::Utilities::Cryptor {
namespace {

std::string_view StripMarks(std::string_view hex) {
  if (hex.size() >= 2 && hex[0] == '0' && (hex[1] == 'x' || hex[1] == 'X')) hex.remove_prefix(2);
  if (!hex.empty() && (hex.back() == 'L' || hex.back() == 'l')) hex.remove_suffix(1);
  return hex;
}

// The minus sign of a negative number reaches this throw from ToByteArray.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  throw std::invalid_argument("not a hex digit");
}

}  // namespace

BigInteger BigIntFactory::Create(std::string_view hexInt) {
  std::string hex(StripMarks(hexInt));
  // Empty text becomes "0" and so zero. A text with a minus sign becomes "0-5", say, which the
  // BigInteger constructor rejects.
  if (hex.empty() || hex.front() != '0') hex.insert(hex.begin(), '0');
  return BigInteger(hex, 16);
}

std::vector<uint8_t> BigIntFactory::ToByteArray(const BigInteger& number) {
  std::string hex(StripMarks(number.ToString(16)));
  // Printed numbers have no leading zeros, so the digits may not pair up: ABC becomes 0ABC and
  // gives the bytes BC, 0A.
  if (hex.size() % 2 == 1) hex.insert(hex.begin(), '0');
  std::vector<uint8_t> bytes(hex.size() / 2);
  for (size_t pair = 0; pair < bytes.size(); ++pair)
    bytes[bytes.size() - 1 - pair] =
        static_cast<uint8_t>(HexDigit(hex[2 * pair]) * 16 + HexDigit(hex[2 * pair + 1]));
  return bytes;
}

BigInteger BigIntFactory::Attach(std::span<const uint8_t> stream) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(stream.size() * 2);
  // Walks from the last byte, the most significant: BC, 0A gives "0abc". An empty stream gives
  // empty text, which parses as zero.
  for (auto byte = stream.rbegin(); byte != stream.rend(); ++byte) {
    hex.push_back(kDigits[*byte >> 4]);
    hex.push_back(kDigits[*byte & 15]);
  }
  return BigInteger(hex, 16);
}

}  // namespace Vantor::Utilities::Cryptor
