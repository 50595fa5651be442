#pragma once
// Raw RSA as the signed server answer uses it: no padding, a marker byte
// above the payload so that its leading zero bytes survive. For checking that
// one format only.
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/platform/big_integer.h"

namespace Vantor::Utilities::Cryptor {

class RSA {
 public:
  RSA(BigInteger e, BigInteger d, BigInteger N) : e_(std::move(e)), d_(std::move(d)), N_(std::move(N)) {}

  // The payload of a hex number (0x...L allowed): x^d mod N, its bytes
  // without the marker byte, least significant first. A power of a single
  // byte gives no bytes. Throws as BigInteger's parsing does.
  std::vector<uint8_t> decrypt(std::string_view hexInt) const;

 private:
  BigInteger e_, d_, N_;
};

}  // namespace Vantor::Utilities::Cryptor
