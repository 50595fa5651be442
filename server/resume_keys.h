#pragma once
// The keys a signed-in player resumes with: every sign-in with a password
// gets a fresh token and session, of which the server keeps only digests.
// A resume login names the game's title and the resume password, and then
// its token and session together find the account; neither alone does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Database;

struct ResumeKey {
  std::string token;
  std::string session;
};

class ResumeKeys {
 public:
  // New keys for `account_id`, replacing the ones it had.
  static ResumeKey Issue(Database& database, std::int64_t account_id);
  // The account whose keys these are; nothing for an empty or unknown pair.
  static std::optional<std::int64_t> Find(Database& database, std::string_view token,
                                          std::string_view session);
  // Compares in time that does not depend on where the texts differ.
  static bool SameSecret(std::string_view a, std::string_view b);
};

}  // namespace server
