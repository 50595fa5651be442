/*
 * Keeps the entries in a flat vector that is searched from the front, so a lookup takes longer as
 * the table grows. Set keeps the keys unique, and the other methods rely on that.
 */
#include "network/wire/table.h"

#include <algorithm>

namespace wire {

Table::Table(std::initializer_list<Entry> entries) {
  for (const auto& entry : entries) Set(entry.key, entry.value);
}

void Table::Set(std::uint8_t key, Value value) {
  for (auto& entry : entries_) {
    if (entry.key == key) {
      // The entry keeps its place; only its value changes.
      entry.value = std::move(value);
      return;
    }
  }
  entries_.push_back({key, std::move(value)});
}

// The pointer leads into the vector, so a later Set or Remove can leave it dangling.
const Value* Table::Find(std::uint8_t key) const {
  for (const auto& entry : entries_) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

bool Table::Remove(std::uint8_t key) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.key == key; });
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

bool Table::operator==(const Table& other) const {
  if (size() != other.size()) return false;
  // One direction is enough, because the sizes match and no key occurs twice.
  return std::all_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    const Value* theirs = other.Find(entry.key);
    return theirs && *theirs == entry.value;
  });
}

}  // namespace wire
