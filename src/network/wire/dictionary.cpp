#include "network/wire/dictionary.h"

#include <algorithm>

#include "network/wire/wire_error.h"

namespace wire {

Dictionary::Dictionary(std::initializer_list<Entry> entries) {
  for (const auto& entry : entries) Set(entry.key, entry.value);
}

bool Dictionary::IsKey(const Value& key) {
  return key.Is<std::uint8_t>() || key.Is<std::int32_t>() || key.Is<std::string>();
}

void Dictionary::Set(Value key, Value value) {
  if (!IsKey(key))
    throw WireError("a dictionary key must be a byte, an int32 or a text, not " + key.TypeName());
  for (auto& entry : entries_) {
    if (entry.key == key) {
      entry.value = std::move(value);
      return;
    }
  }
  entries_.push_back({std::move(key), std::move(value)});
}

const Value* Dictionary::Find(const Value& key) const {
  for (const auto& entry : entries_) {
    if (entry.key == key) return &entry.value;
  }
  return nullptr;
}

bool Dictionary::Remove(const Value& key) {
  auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.key == key; });
  if (found == entries_.end()) return false;
  entries_.erase(found);
  return true;
}

bool Dictionary::operator==(const Dictionary& other) const {
  if (size() != other.size()) return false;
  return std::all_of(entries_.begin(), entries_.end(), [&](const Entry& entry) {
    const Value* theirs = other.Find(entry.key);
    return theirs && *theirs == entry.value;
  });
}

}  // namespace wire
