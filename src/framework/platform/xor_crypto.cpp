#include "framework/platform/xor_crypto.h"

#include <stdexcept>

#include "framework/platform/ascii_encoding.h"

namespace Vantor::Utilities::Cryptor {
namespace {

using Bytes = XORCrypto::Bytes;

enum class Direction { Encrypt, Decrypt };

// Either way the chain runs on the cipher bytes: the one just written when
// encrypting, the one just read when decrypting.
Bytes Chain(std::span<const uint8_t> key, std::span<const uint8_t> data, Direction direction) {
  Bytes result(data.size());
  if (data.empty()) return result;
  if (key.empty()) throw std::out_of_range("the XOR key is empty");
  uint8_t previous = 0;
  for (size_t i = 0; i < data.size(); ++i) {
    result[i] = static_cast<uint8_t>(data[i] ^ previous ^ key[i % key.size()]);
    previous = direction == Direction::Encrypt ? result[i] : data[i];
  }
  return result;
}

Bytes Encode(std::string_view text, TextEncoding encoding) {
  if (encoding == TextEncoding::ASCII) return ASCIIEncoding::GetBytes(text);
  return {text.begin(), text.end()};
}

}  // namespace

Bytes XORCrypto::xor_encrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  return Chain(key, data, Direction::Encrypt);
}
Bytes XORCrypto::xor_decrypt(std::span<const uint8_t> key, std::span<const uint8_t> data) {
  return Chain(key, data, Direction::Decrypt);
}
Bytes XORCrypto::xor_encrypt(std::string_view key, std::span<const uint8_t> data) {
  return Chain(ASCIIEncoding::GetBytes(key), data, Direction::Encrypt);
}
Bytes XORCrypto::xor_decrypt(std::string_view key, std::span<const uint8_t> data) {
  return Chain(ASCIIEncoding::GetBytes(key), data, Direction::Decrypt);
}
Bytes XORCrypto::xor_encrypt(std::string_view key, std::string_view data, TextEncoding encoding) {
  return Chain(ASCIIEncoding::GetBytes(key), Encode(data, encoding), Direction::Encrypt);
}
Bytes XORCrypto::xor_decrypt(std::string_view key, std::string_view data, TextEncoding encoding) {
  return Chain(ASCIIEncoding::GetBytes(key), Encode(data, encoding), Direction::Decrypt);
}

}  // namespace Vantor::Utilities::Cryptor
