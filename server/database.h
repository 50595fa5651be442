#pragma once
// The server's SQLite file: statements with bound parameters only, so that
// no text from a client ever becomes SQL, and one transaction a request.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

class DatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Database {
 public:
  // Opens or makes the file and its tables; throws DatabaseError with a
  // one-line reason when it cannot (a folder that is not writable included).
  explicit Database(const std::filesystem::path& file);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // One prepared statement; parameters are numbered from 1.
  class Statement {
   public:
    Statement(Database& database, std::string_view sql);
    ~Statement();
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    Statement& Bind(int index, std::int64_t value);
    Statement& Bind(int index, std::string_view text);
    // True while a row is ready; throws on an error.
    bool Step();
    std::int64_t Integer(int column) const;
    std::string Text(int column) const;

   private:
    Database& database_;
    sqlite3_stmt* statement_ = nullptr;
  };

  // BEGIN IMMEDIATE; commits with Commit, rolls back when destroyed before.
  class Transaction {
   public:
    explicit Transaction(Database& database);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    void Commit();

   private:
    Database& database_;
    bool open_ = true;
  };

  void Execute(std::string_view sql);
  std::int64_t LastInsertId() const;

 private:
  void AddMissingColumns();
  [[noreturn]] void Fail(std::string_view what) const;

  sqlite3* connection_ = nullptr;
};

}  // namespace server
