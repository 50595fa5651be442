#pragma once
// The lobby's unread counters of one account, as the counter answer (ATH9)
// and the counter push (109) both carry them: mail counted from the mailbox
// as it stands, the event tasks ready to claim, and the welcome line. A
// request that changes one of them pushes them again, so the badges follow.
#include <fmt/format.h>

#include <cstdint>
#include <string>

#include "server/database.h"
#include "server/event_book.h"
#include "server/mailbox.h"

namespace server {

// `language`: the client's, in which a mailbox filled now is written.
template <typename Counters>
void FillUnreadCounters(Database& database, std::int64_t account, Counters& counters,
                        const std::string& language = "en") {
  Mailbox mailbox(database, account, language);
  EventBook events(database, account);
  counters.UnReadNumberAnnounceSystem = mailbox.Unread(Mailbox::kSystem);
  counters.UnReadNumberAnnouncePerson = mailbox.Unread(Mailbox::kPersonal);
  counters.EventTaskCanExchange = events.Claimable();
  counters.TimeToFreeLucky = 0;
  Database::Statement name(database, "SELECT nickname FROM accounts WHERE id = ?1");
  const std::string nickname = name.Bind(1, account).Step() ? name.Text(0) : std::string();
  counters.Message = nickname.empty() ? std::string("Welcome back to Quill Crest!")
                                      : fmt::format("Welcome back to Quill Crest, {}!", nickname);
}

}  // namespace server
