#pragma once
// The chained XOR cipher of the stored server-address list: each byte is
// mixed with the key byte at its position and with the cipher byte before
// it. It hides the list from a casual look and nothing more, so it is kept
// to that format and never used for credentials. Every form returns new bytes
// of the data's length. Empty data needs no key; an empty key with data
// throws std::out_of_range.
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Vantor::Utilities::Cryptor {

// How the text forms turn their data into bytes.
enum class TextEncoding { UTF8, ASCII };

class XORCrypto {
 public:
  using Bytes = std::vector<uint8_t>;
  static Bytes xor_encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);
  static Bytes xor_decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data);
  // The key text through ASCIIEncoding.
  static Bytes xor_encrypt(std::string_view key, std::span<const uint8_t> data);
  static Bytes xor_decrypt(std::string_view key, std::span<const uint8_t> data);
  static Bytes xor_encrypt(std::string_view key, std::string_view data,
                           TextEncoding encoding = TextEncoding::UTF8);
  static Bytes xor_decrypt(std::string_view key, std::string_view data,
                           TextEncoding encoding = TextEncoding::UTF8);
};

}  // namespace Vantor::Utilities::Cryptor
