#pragma once
// The parameter table: one-byte keys to values, the form in which every
// message travels. Entries keep their insertion order (the dump prints it);
// readers look values up by key. Setting a key again replaces its value.
#include <cstdint>
#include <vector>

#include "network/wire/value.h"

namespace wire {

class Table {
 public:
  struct Entry {
    std::uint8_t key = 0;
    Value value;
    bool operator==(const Entry& other) const { return key == other.key && value == other.value; }
  };

  Table() = default;
  Table(std::initializer_list<Entry> entries);

  void Set(std::uint8_t key, Value value);
  // The entry's value, or nullptr when the key is missing. A null value is
  // returned as such; the message loader treats it as missing.
  const Value* Find(std::uint8_t key) const;
  bool Contains(std::uint8_t key) const { return Find(key) != nullptr; }
  bool Remove(std::uint8_t key);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Same keys with equal values, whatever the order.
  bool operator==(const Table& other) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace wire
