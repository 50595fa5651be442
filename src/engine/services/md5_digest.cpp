/*
 * Computes an MD5 digest through OpenSSL's one-shot call and can spell it in hexadecimal.
 */
#include "engine/services/md5_digest.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

std::array<uint8_t, 16> Md5Digest::Of(std::span<const uint8_t> bytes) {
  std::array<uint8_t, 16> digest{};
  unsigned int length = 0;
  // OpenSSL returns 1 on success; any other result, or an unexpected length, throws rather than
  // returning a digest of zeros.
  if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1 ||
      length != digest.size())
    throw std::runtime_error("the MD5 digest failed");
  return digest;
}

std::string Md5Digest::HexOf(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  auto digest = Of({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
  std::string hex;
  hex.reserve(digest.size() * 2);
  for (uint8_t byte : digest) {
    // High four bits first: 0x3f gives '3', then 'f'.
    hex.push_back(kDigits[byte >> 4]);
    hex.push_back(kDigits[byte & 15]);
  }
  return hex;
}

}  // namespace engine
