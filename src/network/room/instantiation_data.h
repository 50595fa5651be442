#pragma once
// Data sent along with an instantiation, kept by its view id until fetched or removed.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "network/wire/value.h"

namespace Network {

class InstantiationData {
 public:
  void Store(std::int32_t id, std::vector<wire::Value> data) { data_[id] = std::move(data); }
  void Remove(std::int32_t id) { data_.erase(id); }
  // None for id 0 and for an id not stored.
  std::optional<std::vector<wire::Value>> Fetch(std::int32_t id) const {
    if (id == 0) return std::nullopt;
    auto found = data_.find(id);
    if (found == data_.end()) return std::nullopt;
    return found->second;
  }

 private:
  std::map<std::int32_t, std::vector<wire::Value>> data_;
};

}  // namespace Network
