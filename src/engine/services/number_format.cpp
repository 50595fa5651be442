/*
 * Turns numbers into text in three steps: Parse reduces the pattern to digit counts, Format
 * produces plain rounded digits, and Layout trims, pads, groups and signs them. Both Format
 * overloads share Layout and pass it the sign apart from the digits. Shortest bypasses patterns
 * and cultures.
 */
#include "engine/services/number_format.h"

#include <cmath>
#include <cstdio>

#include <fmt/format.h>

namespace engine {
namespace {

struct Pattern {
  int minimum_whole = 0;     // '0's before the decimal point
  int minimum_decimals = 0;  // '0's after it
  int maximum_decimals = 0;  // all digits after it
  bool grouped = false;
};

// "#,##0.0#" gives one minimum whole digit, one minimum and two maximum decimals, grouped. Symbols
// other than '0', '#', ',' and '.' are ignored, as is a ',' after the point.
Pattern Parse(std::string_view pattern) {
  Pattern parsed;
  bool decimals = false;
  for (char symbol : pattern) {
    if (symbol == '.') {
      decimals = true;
    } else if (symbol == ',' && !decimals) {
      parsed.grouped = true;
    } else if (symbol == '0' || symbol == '#') {
      if (decimals) {
        ++parsed.maximum_decimals;
        // A '0' also forces every place before it: ".#0" always shows two decimals.
        if (symbol == '0') parsed.minimum_decimals = parsed.maximum_decimals;
      } else if (symbol == '0') {
        ++parsed.minimum_whole;
      }
    }
  }
  return parsed;
}

// Lays out a number given as its whole digits and decimal digits (already rounded).
std::string Layout(bool negative, std::string whole, std::string decimals, const Pattern& pattern,
                   NumberCulture culture) {
  while (!decimals.empty() && decimals.size() > static_cast<size_t>(pattern.minimum_decimals) &&
         decimals.back() == '0') {
    decimals.pop_back();
  }
  size_t leading = whole.find_first_not_of('0');
  // All leading zeros go first, then the minimum is padded back, so 0.5 is ".5" under "#.##" but
  // "0.5" under "0.##".
  whole = leading == std::string::npos ? std::string() : whole.substr(leading);
  if (whole.size() < static_cast<size_t>(pattern.minimum_whole)) {
    whole.insert(0, static_cast<size_t>(pattern.minimum_whole) - whole.size(), '0');
  }
  std::string text;
  // A value that rounds to zero shows no sign.
  bool shows_digit = whole.find_first_not_of('0') != std::string::npos ||
                     decimals.find_first_not_of('0') != std::string::npos;
  if (negative && shows_digit) text.push_back('-');
  for (size_t i = 0; i < whole.size(); ++i) {
    // A separator goes where a multiple of three digits remains: 1234567 gets one at i = 1 and i =
    // 4. Padding zeros are grouped too, so 12 under "0,000" gives "0,012".
    if (pattern.grouped && i > 0 && (whole.size() - i) % 3 == 0) text.push_back(culture.group);
    text.push_back(whole[i]);
  }
  if (!decimals.empty()) {
    text.push_back(culture.decimal);
    text += decimals;
  }
  return text;
}

}  // namespace

NumberCulture NumberCulture::ByName(std::string_view name) {
  // The two cultures the game offers; every other name reads like en-US.
  if (name == "vi-VN" || name == "vi") return {'.', ','};
  return {',', '.'};
}

std::string NumberFormat::Format(double value, std::string_view pattern, NumberCulture culture) {
  auto parsed = Parse(pattern);
  // Infinities and NaN have no digits to lay out, so they ignore pattern and culture.
  if (!std::isfinite(value)) return std::isnan(value) ? "NaN" : (value < 0 ? "-∞" : "∞");
  // printf rounds the exact binary value, ties to even.
  char buffer[400];
  // The largest double has 309 whole digits, which with the point and the terminator leaves room
  // for 89 decimals in the buffer.
  std::snprintf(buffer, sizeof buffer, "%.*f", parsed.maximum_decimals, std::fabs(value));
  std::string digits = buffer;
  auto point = digits.find('.');
  std::string whole = digits.substr(0, point);
  std::string decimals = point == std::string::npos ? std::string() : digits.substr(point + 1);
  return Layout(std::signbit(value), whole, decimals, parsed, culture);
}

std::string NumberFormat::Format(int64_t value, std::string_view pattern, NumberCulture culture) {
  auto parsed = Parse(pattern);
  // Negating the lowest int64_t would overflow; unsigned subtraction wraps and gives its
  // magnitude, 9223372036854775808.
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // A whole number needs only the minimum decimals, all zeros: 7 under "0.0#" gives "7.0".
  return Layout(value < 0, std::to_string(magnitude),
                std::string(static_cast<size_t>(parsed.minimum_decimals), '0'), parsed, culture);
}

std::string NumberFormat::Shortest(double value) {
  if (value == 0) return "0";  // -0 too
  return fmt::format("{}", value);
}

std::string NumberFormat::Shortest(float value) {
  if (value == 0) return "0";
  return fmt::format("{}", value);
}

}  // namespace engine
