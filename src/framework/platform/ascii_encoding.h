#pragma once
// Text to bytes the way the stored link list's cipher keys are written: one
// byte a character, its code when it is at most 127, else 63 ("?").
#include <cstdint>
#include <string_view>
#include <vector>

namespace Vantor::Utilities::Cryptor {

class ASCIIEncoding {
 public:
  // `s` is UTF-8. A character beyond the 16-bit range counts as two, as it
  // did where the format was made.
  static std::vector<uint8_t> GetBytes(std::string_view s);
};

}  // namespace Vantor::Utilities::Cryptor
