/*
 * Finds a value's position in the number list and cuts the name at the same position out of the
 * comma-separated text, so both lists must have the same order and length.
 */
#include "engine/services/enum_text.h"

namespace engine {

std::string EnumTextOf(long long value, std::span<const long long> values, std::string_view names) {
  size_t index = 0;
  for (; index < values.size(); ++index)
    if (values[index] == value) break;
  if (index == values.size()) return std::to_string(value);
  // The index-th name of the list, without its blanks.
  size_t start = 0;
  // For index 1 of "Waiting, Playing, Ended" the first comma is at 7, so start is 8 and end is 16;
  // the blank before "Playing" is trimmed below.
  for (size_t i = 0; i < index; ++i) start = names.find(',', start) + 1;
  size_t end = names.find(',', start);
  std::string_view name =
      names.substr(start, end == std::string_view::npos ? names.size() - start : end - start);
  while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
  while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
  return std::string(name);
}

}  // namespace engine
