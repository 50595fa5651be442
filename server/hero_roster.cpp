/*
 * Keeps hero ownership as one database row per account and hero, and fills it on demand. Owned
 * creates the table if needed, reads the account's rows and, when there are none, inserts the
 * whole catalogue and reads again. Owns goes through Owned, so even a yes-or-no question can write
 * to the database.
 */
#include "server/hero_roster.h"

#include "server/database.h"
#include "server/hero_catalogue.h"

namespace server {
namespace {

void EnsureTable(Database& database) {
  database.Execute(
      "CREATE TABLE IF NOT EXISTS owned_heroes (account_id INTEGER NOT NULL REFERENCES accounts(id), "
      "hero_id INTEGER NOT NULL, PRIMARY KEY (account_id, hero_id))");
}

}  // namespace

std::set<std::int16_t> HeroRoster::Owned(Database& database, std::int64_t account) {
  EnsureTable(database);
  auto read = [&] {
    std::set<std::int16_t> owned;
    Database::Statement heroes(database, "SELECT hero_id FROM owned_heroes WHERE account_id = ?1");
    heroes.Bind(1, account);
    while (heroes.Step()) owned.insert(static_cast<std::int16_t>(heroes.Integer(0)));
    return owned;
  };
  std::set<std::int16_t> owned = read();
  // No rows is taken to mean a new account, so an account whose last row was removed would get the
  // full set again.
  if (!owned.empty()) return owned;
  for (const HeroCatalogue::Hero& hero : HeroCatalogue::All()) {
    Database::Statement give(database, "INSERT INTO owned_heroes (account_id, hero_id) VALUES (?1, ?2)");
    give.Bind(1, account).Bind(2, hero.id).Step();
  }
  return read();
}

bool HeroRoster::Owns(Database& database, std::int64_t account, std::int16_t hero) {
  return Owned(database, account).contains(hero);
}

}  // namespace server
