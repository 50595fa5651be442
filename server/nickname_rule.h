#pragma once
// The names other players see, by one rule wherever an account gets one
// (registration, the social shortcut, a change of profile): 3 to 16
// printable characters once the outer blanks are gone, and no other
// account's nickname in any letter case. The first name is free; a new one
// costs kRenameRuby, which the handshake announces.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

class Database;
struct Session;

class NicknameRule {
 public:
  static constexpr std::size_t kShortest = 3, kLongest = 16;  // characters
  static constexpr std::int64_t kRenameRuby = 50;

  // `nickname` without its outer blanks.
  static std::string Trimmed(std::string_view nickname);
  // Why `nickname` (trimmed) cannot be the name of `account` (none for an
  // account still to be made), in the session's language; nothing when it can.
  static std::optional<std::string> Refusal(Database& database, const Session& session,
                                            const std::string& nickname, std::optional<std::int64_t> account);
};

}  // namespace server
