#pragma once
// Which heroes each account owns. An account that has none yet is given all
// twelve the first time anyone asks, until the shop sells them.
#include <cstdint>
#include <set>

namespace server {

class Database;

class HeroRoster {
 public:
  static std::set<std::int16_t> Owned(Database& database, std::int64_t account);
  static bool Owns(Database& database, std::int64_t account, std::int16_t hero);
};

}  // namespace server
