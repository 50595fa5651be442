/*
 * Decides whether a nickname may be used and, when it may not, returns the reason as text for the
 * player. Call Trimmed first, because Refusal counts and compares outer blanks like other
 * characters. Refusal runs its checks in order and the first that fails gives the answer; the read
 * through the other accounts' names comes last, as it costs the most.
 */
#include "server/nickname_rule.h"

#include <fmt/format.h>

#include "engine/services/letter_case.h"
#include "engine/services/utf8.h"
#include "server/database.h"
#include "server/player_text.h"

namespace server {
namespace {

// A tab inside the name is refused here, since Trimmed takes blanks from the ends only.
bool IsPrintable(std::string_view text) {
  for (char32_t c : engine::Utf8::Decode(text))
    if (c < 0x20 || c == 0x7F) return false;
  return true;
}

}  // namespace

std::string NicknameRule::Trimmed(std::string_view nickname) {
  const auto first = nickname.find_first_not_of(" \t");
  // Text of blanks alone has no first character, and substr would throw on npos. For "  Ann "
  // first is 2 and the last is 4, so three characters are kept.
  if (first == std::string_view::npos) return {};
  return std::string(nickname.substr(first, nickname.find_last_not_of(" \t") - first + 1));
}

std::optional<std::string> NicknameRule::Refusal(Database& database, const Session& session,
                                                 const std::string& nickname,
                                                 std::optional<std::int64_t> account) {
  if (!engine::Utf8::IsValid(nickname) || !IsPrintable(nickname))
    return PlayerText(session, "A name has letters, digits and signs only.",
                      "Tên chỉ gồm chữ, số và ký hiệu.");
  const std::size_t length = engine::Utf8::Length(nickname);
  if (length < kShortest || length > kLongest)
    return fmt::format(
        fmt::runtime(PlayerText(session, "A name has {} to {} characters.", "Tên có từ {} đến {} ký tự.")),
        kShortest, kLongest);
  // Letter case in every script, which the column's collation (A to Z only)
  // would miss. An account still to be made has no id yet: every nickname is another's.
  const std::string key = engine::LetterCase::Lower(nickname);
  Database::Statement others(database, "SELECT nickname FROM accounts WHERE nickname != '' AND id != ?1");
  others.Bind(1, account.value_or(-1));
  while (others.Step()) {
    if (engine::LetterCase::Lower(others.Text(0)) == key)
      return PlayerText(session, "That name is taken.", "Tên này đã có người dùng.");
  }
  return std::nullopt;
}

}  // namespace server
