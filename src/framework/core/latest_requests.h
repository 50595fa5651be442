#pragma once
// The "latest only" bookkeeping of typed requests: each send under a key
// takes a number, and an answer counts only while its number is the newest
// its owner has sent under that key. Owners are told apart by identity, and
// their entries go once they are gone. Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/scene/handle.h"

namespace framework {

class LatestRequests {
 public:
  // A new send under `key` by `owner`: every earlier one is superseded.
  static std::uint64_t Begin(const engine::Object& owner, std::string_view key);
  static bool IsLatest(const engine::Object& owner, std::string_view key, std::uint64_t number);
  // Keys of live owners, for tests.
  static int Count();
};

}  // namespace framework
