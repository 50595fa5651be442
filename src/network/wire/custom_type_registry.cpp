#include "network/wire/custom_type_registry.h"

#include <algorithm>

namespace wire {

CustomTypeRegistry& CustomTypeRegistry::Shared() {
  static CustomTypeRegistry registry;
  return registry;
}

bool CustomTypeRegistry::Register(Entry entry) {
  bool taken = std::any_of(entries_.begin(), entries_.end(), [&](const Entry& known) {
    return known.code == entry.code || known.type_name == entry.type_name;
  });
  if (taken) return false;
  entries_.push_back(std::move(entry));
  return true;
}

const CustomTypeRegistry::Entry* CustomTypeRegistry::Find(std::uint8_t code) const {
  auto found =
      std::find_if(entries_.begin(), entries_.end(), [code](const Entry& e) { return e.code == code; });
  return found == entries_.end() ? nullptr : &*found;
}

}  // namespace wire
