#pragma once
// The text digest of the signed server answer. MD5 checks that format only;
// it protects nothing, so nothing secret is ever hashed with it.
#include <string>
#include <string_view>

namespace Vantor::Utilities {

class Crypto {
 public:
  static constexpr std::string_view TAG = "Utils.Crypto";
  // MD5 of the UTF-8 bytes of `input`, as 32 lower-case hex digits.
  static std::string MD5Hash(std::string_view input);
};

}  // namespace Vantor::Utilities
