/*
 * Compares two versions by cutting one part off each at a time until a pair differs or a side runs
 * out.
 */
#include "entry/version_order.h"

#include <algorithm>
#include <cctype>

namespace entry {
namespace {

// Returns the text before the first dot and moves `rest` past it. A dot at the end leaves nothing
// behind, so "1.2." has the same parts as "1.2".
std::string_view NextPart(std::string_view& rest) {
  std::size_t dot = rest.find('.');
  std::string_view part = rest.substr(0, dot);
  rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
  return part;
}

bool IsNumber(std::string_view part) {
  return !part.empty() &&
         std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Digits compared by value, of any length: leading zeros dropped, then the
// longer number is the larger, then digit by digit.
int CompareNumbers(std::string_view a, std::string_view b) {
  // For a part of zeros only, the search finds nothing and min limits the cut to the whole part,
  // so "0" and "00" both become empty and equal.
  a.remove_prefix(std::min(a.find_first_not_of('0'), a.size()));
  b.remove_prefix(std::min(b.find_first_not_of('0'), b.size()));
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  int order = a.compare(b);
  return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

}  // namespace

int CompareVersions(std::string_view a, std::string_view b) {
  // When the text is all blanks, npos + 1 wraps to 0 and the version becomes empty.
  a = a.substr(0, std::min(a.find_last_not_of(" \t") + 1, a.size()));
  b = b.substr(0, std::min(b.find_last_not_of(" \t") + 1, b.size()));
  while (!a.empty() || !b.empty()) {
    if (a.empty()) return -1;
    if (b.empty()) return 1;
    std::string_view left = NextPart(a), right = NextPart(b);
    int order = 0;
    if (IsNumber(left) && IsNumber(right)) {
      order = CompareNumbers(left, right);
    } else {
      // One part that is not a number makes both compare as text, so "10" comes before "9b".
      int text = left.compare(right);
      order = text < 0 ? -1 : (text > 0 ? 1 : 0);
    }
    if (order != 0) return order;
  }
  return 0;
}

}  // namespace entry
