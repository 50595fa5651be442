/*
 * Decodes UTF-8 and writes one byte for each 16-bit unit of the text, with no terminator.
 */
#include "framework/platform/ascii_encoding.h"

#include "engine/services/utf8.h"

namespace Vantor::Utilities::Cryptor {

std::vector<uint8_t> ASCIIEncoding::GetBytes(std::string_view s) {
  constexpr uint8_t kUnknown = 63;
  std::vector<uint8_t> bytes;
  for (char32_t character : engine::Utf8::Decode(s)) {
    if (character <= 127) {
      bytes.push_back(static_cast<uint8_t>(character));
    } else {
      bytes.push_back(kUnknown);
      // The second half of a surrogate pair: "a" followed by U+1F600 gives 97, 63, 63.
      if (character > 0xFFFF) bytes.push_back(kUnknown);
    }
  }
  return bytes;
}

}  // namespace Vantor::Utilities::Cryptor
