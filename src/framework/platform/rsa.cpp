/*
 * Raises the number to d_ modulo N_, drops the top byte and turns the rest round: a power of
 * 0x01AABB gives BB, AA.
 */
#include "framework/platform/rsa.h"

#include <algorithm>

#include "framework/platform/big_int_factory.h"

namespace Vantor::Utilities::Cryptor {

std::vector<uint8_t> RSA::decrypt(std::string_view hexInt) const {
  BigInteger x = BigIntFactory::Create(hexInt);
  std::vector<uint8_t> bytes = x.modPow(d_, N_).getBytes();
  bytes.erase(bytes.begin());  // the marker
  std::reverse(bytes.begin(), bytes.end());
  return bytes;
}

}  // namespace Vantor::Utilities::Cryptor
