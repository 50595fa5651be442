#pragma once
// Plain values to and from text the way the game shows and reads them.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

class TextConvert {
 public:
  // "True" or "False".
  static std::string_view Bool(bool value);
  // A whole decimal number with an optional sign and blanks (space, tab, line
  // breaks) around it: " -12 " reads as -12. Nothing for any other text, or
  // for a number out of range.
  static std::optional<int32_t> ParseInt32(std::string_view text);
  static std::optional<int64_t> ParseInt64(std::string_view text);
};

}  // namespace engine
