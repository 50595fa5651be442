/*
 * Trims typed text and counts its characters, working on bytes without any locale.
 */
#include "entry/text_trim.h"

namespace entry {

std::string Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n\v\f";
  std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  std::size_t last = text.find_last_not_of(kBlanks);
  return std::string(text.substr(first, last - first + 1));
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (unsigned char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are skipped: "é" is C3 A9 and counts
    // once.
    if ((c & 0xC0) != 0x80) ++count;
  }
  return count;
}

}  // namespace entry
