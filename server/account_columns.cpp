/*
 * Asks SQLite for the table's columns before altering it, so a second call with the same name
 * changes nothing instead of failing.
 */
#include "server/account_columns.h"

#include <fmt/format.h>

#include "server/database.h"

namespace server {

void EnsureAccountColumn(Database& database, std::string_view name, std::string_view definition) {
  Database::Statement present(database, "SELECT 1 FROM pragma_table_info('accounts') WHERE name = ?1");
  if (present.Bind(1, name).Step()) return;
  database.Execute(fmt::format("ALTER TABLE accounts ADD COLUMN {} {}", name, definition));
}

}  // namespace server
