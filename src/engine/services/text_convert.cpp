/*
 * Turns booleans into text and text into whole numbers; ParseInt32 narrows what ParseInt64 has
 * read, so both accept the same forms.
 */
#include "engine/services/text_convert.h"

#include <charconv>
#include <limits>

namespace engine {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool IsBlank(char symbol) { return symbol == ' ' || (symbol >= '\t' && symbol <= '\r'); }

}  // namespace

std::string_view TextConvert::Bool(bool value) { return value ? "True" : "False"; }

std::optional<int64_t> TextConvert::ParseInt64(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // A digit must follow the sign at once, so "", "-", "+-5" and "- 5" all give nothing.
  if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
  // Read the magnitude unsigned, so that the most negative value fits too.
  uint64_t magnitude = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
  // from_chars stops at the first character that is no digit, so the end test refuses "12a"; the
  // error test refuses a number beyond 64 bits.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  constexpr uint64_t kLargest = std::numeric_limits<int64_t>::max();
  if (negative) {
    // The negative side reaches one further: 9223372036854775808 is allowed here only, and is
    // returned directly because it does not fit int64_t before negation.
    if (magnitude > kLargest + 1) return std::nullopt;
    return magnitude == kLargest + 1 ? std::numeric_limits<int64_t>::min() : -static_cast<int64_t>(magnitude);
  }
  if (magnitude > kLargest) return std::nullopt;
  return static_cast<int64_t>(magnitude);
}

std::optional<int32_t> TextConvert::ParseInt32(std::string_view text) {
  auto value = ParseInt64(text);
  if (!value || *value < std::numeric_limits<int32_t>::min() ||
      *value > std::numeric_limits<int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<int32_t>(*value);
}

}  // namespace engine
