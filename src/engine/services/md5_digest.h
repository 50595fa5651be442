#pragma once
// The MD5 digest (RFC 1321) of some bytes. MD5 is broken as a protection:
// it serves only to check data whose format asks for it, never for secrets.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class Md5Digest {
 public:
  static std::array<uint8_t, 16> Of(std::span<const uint8_t> bytes);
  // The digest as 32 lower-case hexadecimal digits, in the digest's byte order.
  static std::string HexOf(std::string_view bytes);
};

}  // namespace engine
