#pragma once
// Orders names the way people expect in a list: letter case is ignored, and
// accents count only between names whose letters are otherwise the same, so
// that "an", "Ân" and "Anh" sort in that order, not by their bytes. Names
// that differ only in letter case compare equal.
#include <string_view>

namespace engine {

class NameComparison {
 public:
  // Negative when `first` comes before `second`, 0 when equal, positive after.
  static int Compare(std::string_view first, std::string_view second);
  static bool Less(std::string_view first, std::string_view second) { return Compare(first, second) < 0; }
};

}  // namespace engine
