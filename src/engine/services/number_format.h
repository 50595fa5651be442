#pragma once
// Numbers as players read them, with a digit pattern such as "#,###.##" and the
// separators of a culture ("en-US": 7,654,321.5; "vi-VN": 7.654.321,5), without
// relying on the machine's installed locales.
//
// The pattern: '0' is a digit always shown, '#' a digit shown when it is not a
// leading or trailing zero; a ',' among the whole digits asks for groups of
// three; the '.' starts the decimals, of which there are at most as many as
// pattern digits after it. So with "#,###.##" zero gives the empty text, 1.5
// gives "1.5" and 1234.567 gives "1,234.57". Rounding is half to even, on the
// exact value of the double: 0.125 gives "0.12", 0.375 "0.38".
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

struct NumberCulture {
  char group = ',';
  char decimal = '.';

  // "vi-VN" groups with '.' and marks decimals with ','; every other name
  // (en-US included) the reverse.
  static NumberCulture ByName(std::string_view name);
};

class NumberFormat {
 public:
  static std::string Format(double value, std::string_view pattern, NumberCulture culture);
  // Exact for every 64-bit value, including those a double cannot hold.
  static std::string Format(int64_t value, std::string_view pattern, NumberCulture culture);

  // The fewest digits that read back as the same value, with no culture:
  // "5", "4.9", "0.25", "1e+20"; never "5.0", and zero is "0" whatever its
  // sign. A float prints as a float (4.9f is "4.9", not its double digits).
  static std::string Shortest(double value);
  static std::string Shortest(float value);
};

}  // namespace engine
