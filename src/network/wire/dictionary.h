#pragma once
// A table whose keys are values: bytes, int32 numbers and texts, mixed, as the
// room layer's property tables carry them (room properties under byte keys,
// custom ones under text keys, players under their int32 actor numbers).
// Keys of different types never match, so byte 255 and int32 255 are two
// keys. Entries keep their insertion order; setting a key again replaces it.
#include <vector>

#include "network/wire/value.h"

namespace wire {

class Dictionary {
 public:
  struct Entry {
    Value key;
    Value value;
    bool operator==(const Entry&) const = default;
  };

  Dictionary() = default;
  Dictionary(std::initializer_list<Entry> entries);

  // Whether a value may be a key: a byte, an int32 or a text.
  static bool IsKey(const Value& key);
  // Throws WireError for a key that IsKey refuses.
  void Set(Value key, Value value);
  const Value* Find(const Value& key) const;
  bool Remove(const Value& key);

  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  // Same keys with equal values, whatever the order.
  bool operator==(const Dictionary& other) const;

 private:
  std::vector<Entry> entries_;
};

}  // namespace wire
