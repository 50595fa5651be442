#pragma once
// Columns of the accounts that the lobby's families keep, added to a file
// made before they existed, with their defaults.
#include <string_view>

namespace server {

class Database;

// Adds accounts.`name` with `definition` unless it is there. Both are ours,
// never a client's.
void EnsureAccountColumn(Database& database, std::string_view name, std::string_view definition);

}  // namespace server
