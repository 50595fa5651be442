#pragma once
// UTF-8 text by Unicode character (code point), not by byte: what a label,
// a name field or a chat line counts, cuts and trims. Broken bytes count as
// one character each and decode as U+FFFD, so nothing here fails on bad input.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

class Utf8 {
 public:
  static std::u32string Decode(std::string_view text);
  static std::string Encode(std::u32string_view characters);
  static void Append(std::string& text, char32_t character);
  // False when `text` holds bytes that are not UTF-8.
  static bool IsValid(std::string_view text);

  static size_t Length(std::string_view text);
  // The characters from `start` (counted from 0), at most `count` of them.
  // A start past the end gives the empty text.
  static std::string Cut(std::string_view text, size_t start, size_t count = std::string_view::npos);
  // The first `count` characters.
  static std::string Left(std::string_view text, size_t count) { return Cut(text, 0, count); }
  // Without the white space at both ends (ASCII blanks, no-break and the other
  // Unicode spaces, line and paragraph separators).
  static std::string Trim(std::string_view text);
  static bool IsWhiteSpace(char32_t character);
};

}  // namespace engine
