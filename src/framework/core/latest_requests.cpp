/*
 * Numbers each send and remembers the newest number per owner and key, so a late answer can be
 * recognised as stale. Begin records a send and IsLatest checks the number it returned.
 */
#include "framework/core/latest_requests.h"

#include <map>
#include <memory>
#include <string>
#include <utility>

namespace framework {
namespace {

struct Latest {
  // While this reference is held, no new anchor can take the same address, so a new owner cannot
  // match an old entry.
  std::shared_ptr<engine::Anchor> owner;  // keeps the key's identity while the entry lives
  std::uint64_t number = 0;
};

std::map<std::pair<const engine::Anchor*, std::string>, Latest, std::less<>>& Entries() {
  static std::map<std::pair<const engine::Anchor*, std::string>, Latest, std::less<>> entries;
  return entries;
}

}  // namespace

std::uint64_t LatestRequests::Begin(const engine::Object& owner, std::string_view key) {
  static std::uint64_t next = 0;
  auto& entries = Entries();
  // Every Begin sweeps the entries of gone owners, whatever their key.
  std::erase_if(entries, [](const auto& entry) { return !entry.second.owner->target; });
  Latest& latest = entries[{owner.SharedAnchor().get(), std::string(key)}];
  latest.owner = owner.SharedAnchor();
  // One counter serves all owners and keys. If two sends under one key get 7 and 8, IsLatest then
  // rejects 7 and accepts 8.
  latest.number = ++next;
  return latest.number;
}

bool LatestRequests::IsLatest(const engine::Object& owner, std::string_view key, std::uint64_t number) {
  auto& entries = Entries();
  auto it = entries.find(
      std::pair<const engine::Anchor*, std::string>{owner.SharedAnchor().get(), std::string(key)});
  return it != entries.end() && it->second.number == number;
}

int LatestRequests::Count() {
  int live = 0;
  for (const auto& [key, latest] : Entries())
    if (latest.owner->target) ++live;
  return live;
}

}  // namespace framework
