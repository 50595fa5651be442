#pragma once
// The currency unit words ("silver", "gold") of the current language, by key.
// Separate from the localisation table: nothing fills it yet, so every lookup
// gives its key back. Main thread only.
#include <map>
#include <string>
#include <string_view>

namespace framework {

class Language {
 public:
  // The text of `key`, or `key` itself when the table has none.
  static std::string GetKey(std::string_view key);
  // Replaces the current language's table.
  static void SetTable(std::map<std::string, std::string, std::less<>> table);
};

}  // namespace framework
