/*
 * Opens the SQLite file, brings its tables up to date and wraps statements and transactions in
 * objects that clean up after themselves. A statement is prepared, bound, stepped, and its columns
 * read while Step has returned true. SQLite's failures on opening, preparing, binding and stepping
 * surface as DatabaseError with SQLite's own reason. Statements and transactions hold a reference
 * to the Database and use its one connection, so they must be destroyed before it.
 */
#include "server/database.h"

#include <fmt/format.h>
#include <sqlite3.h>

namespace server {
namespace {

// Runs at every opening, so each statement must bear repeating. A table that exists is left as it
// is: a new accounts column belongs in kAccountColumns. A gift code already present keeps its ruby
// value, and a deleted one comes back.
constexpr const char* kSchema = R"(
CREATE TABLE IF NOT EXISTS accounts (
  id INTEGER PRIMARY KEY,
  username TEXT NOT NULL UNIQUE COLLATE NOCASE,
  password_hash TEXT NOT NULL,
  nickname TEXT NOT NULL,
  coin INTEGER NOT NULL DEFAULT 0,
  ruby INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE IF NOT EXISTS guests (
  device_id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id)
);
CREATE TABLE IF NOT EXISTS social_logins (
  social_id TEXT PRIMARY KEY,
  account_id INTEGER NOT NULL REFERENCES accounts(id)
);
CREATE TABLE IF NOT EXISTS gift_codes (
  code TEXT PRIMARY KEY COLLATE NOCASE,
  ruby INTEGER NOT NULL
);
INSERT OR IGNORE INTO gift_codes (code, ruby) VALUES ('WELCOME100', 100), ('QUILLCREST', 250), ('CRESTLAUNCH', 500);
CREATE TABLE IF NOT EXISTS gift_redemptions (
  account_id INTEGER NOT NULL REFERENCES accounts(id),
  code TEXT NOT NULL COLLATE NOCASE,
  PRIMARY KEY (account_id, code)
);
CREATE TABLE IF NOT EXISTS resume_keys (
  account_id INTEGER PRIMARY KEY REFERENCES accounts(id),
  token_digest TEXT NOT NULL UNIQUE,
  session_digest TEXT NOT NULL
);
)";

// Columns the accounts gained after their table was first made: a file of an
// older server gets them with their defaults.
struct AddedColumn {
  const char* name;
  // SQLite adds a NOT NULL column only with a default that is not null, which the existing rows
  // then take.
  const char* definition;
};
constexpr AddedColumn kAccountColumns[] = {
    {"avatar", "TEXT NOT NULL DEFAULT '0'"},    {"level", "INTEGER NOT NULL DEFAULT 1"},
    {"exp", "INTEGER NOT NULL DEFAULT 0"},      {"gems", "INTEGER NOT NULL DEFAULT 0"},
    {"rank", "INTEGER NOT NULL DEFAULT 0"},     {"character", "INTEGER NOT NULL DEFAULT 0"},
    {"cosmetic", "INTEGER NOT NULL DEFAULT 0"}, {"weapon", "INTEGER NOT NULL DEFAULT 0"},
    {"power", "INTEGER NOT NULL DEFAULT 20"},   {"max_power", "INTEGER NOT NULL DEFAULT 20"},
    {"pet", "INTEGER NOT NULL DEFAULT 0"},      {"phone", "TEXT NOT NULL DEFAULT ''"},
    {"email", "TEXT NOT NULL DEFAULT ''"},      {"vip_until", "TEXT NOT NULL DEFAULT ''"},
};

}  // namespace

Database::Database(const std::filesystem::path& file) {
  int opened =
      sqlite3_open_v2(file.c_str(), &connection_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (opened != SQLITE_OK) {
    // SQLite may leave no connection at all when memory runs out; otherwise the text belongs to
    // the connection and is copied before closing.
    std::string reason = connection_ ? sqlite3_errmsg(connection_) : sqlite3_errstr(opened);
    sqlite3_close(connection_);
    connection_ = nullptr;
    throw DatabaseError(fmt::format("cannot open {}: {}", file.string(), reason));
  }
  // A lock held by another connection is waited for up to two seconds before a statement fails as
  // busy.
  sqlite3_busy_timeout(connection_, 2000);
  try {
    // Making the tables writes the file, which shows a folder we may not write to.
    Execute("PRAGMA journal_mode = WAL");
    Execute(kSchema);
    AddMissingColumns();
  } catch (const DatabaseError& error) {
    // The destructor does not run for a constructor that throws, so the connection is closed here.
    sqlite3_close(connection_);
    connection_ = nullptr;
    throw DatabaseError(fmt::format("cannot use {}: {}", file.string(), error.what()));
  }
}

Database::~Database() { sqlite3_close(connection_); }

void Database::AddMissingColumns() {
  for (const AddedColumn& column : kAccountColumns) {
    Statement present(*this, "SELECT 1 FROM pragma_table_info('accounts') WHERE name = ?1");
    // ALTER TABLE has no IF NOT EXISTS for columns, so the table is asked first.
    if (present.Bind(1, std::string_view(column.name)).Step()) continue;
    // Names and definitions are ours, never a client's.
    Execute(fmt::format("ALTER TABLE accounts ADD COLUMN {} {}", column.name, column.definition));
  }
}

void Database::Execute(std::string_view sql) {
  // sqlite3_exec needs a terminating zero, which a string_view does not promise. It runs every
  // statement in the text, whereas Statement compiles just the first.
  std::string text(sql);
  char* message = nullptr;
  if (sqlite3_exec(connection_, text.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string reason = message ? message : sqlite3_errmsg(connection_);
    sqlite3_free(message);
    throw DatabaseError(reason);
  }
}

std::int64_t Database::LastInsertId() const { return sqlite3_last_insert_rowid(connection_); }

void Database::Fail(std::string_view what) const {
  throw DatabaseError(fmt::format("{}: {}", what, sqlite3_errmsg(connection_)));
}

Database::Statement::Statement(Database& database, std::string_view sql) : database_(database) {
  if (sqlite3_prepare_v2(database.connection_, sql.data(), static_cast<int>(sql.size()), &statement_,
                         nullptr) != SQLITE_OK) {
    database.Fail("a statement does not prepare");
  }
}

Database::Statement::~Statement() { sqlite3_finalize(statement_); }

Database::Statement& Database::Statement::Bind(int index, std::int64_t value) {
  if (sqlite3_bind_int64(statement_, index, value) != SQLITE_OK) database_.Fail("a parameter does not bind");
  return *this;
}

Database::Statement& Database::Statement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT has SQLite copy the text, so a temporary string may be bound.
  if (sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) !=
      SQLITE_OK) {
    database_.Fail("a parameter does not bind");
  }
  return *this;
}

bool Database::Statement::Step() {
  int result = sqlite3_step(statement_);
  if (result == SQLITE_ROW) return true;
  // The normal end of an INSERT or UPDATE as well as of a SELECT without further rows, so false is
  // no failure.
  if (result == SQLITE_DONE) return false;
  database_.Fail("a statement failed");
}

std::int64_t Database::Statement::Integer(int column) const {
  return sqlite3_column_int64(statement_, column);
}

std::string Database::Statement::Text(int column) const {
  const unsigned char* text = sqlite3_column_text(statement_, column);
  // A NULL column reads as an empty string. The copy is needed because SQLite's buffer lasts only
  // until the statement moves on.
  return text ? std::string(reinterpret_cast<const char*>(text)) : std::string();
}

Database::Transaction::Transaction(Database& database) : database_(database) {
  // Takes the write lock at the start, so what the transaction reads cannot be changed by another
  // writer before it writes.
  database_.Execute("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
  if (!open_) return;
  try {
    // An exception leaving a destructor would end the program, so it stops here.
    database_.Execute("ROLLBACK");
  } catch (const DatabaseError&) {
    // Nothing more to undo: SQLite rolled back already.
  }
}

void Database::Transaction::Commit() {
  database_.Execute("COMMIT");
  // Reached only when COMMIT succeeded; after a failed one the destructor still rolls back.
  open_ = false;
}

}  // namespace server
