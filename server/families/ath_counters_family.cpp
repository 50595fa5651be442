// The lobby's unread counters: mail counted from the mailbox as it stands,
// the event tasks ready to claim, and the welcome line.
#include <fmt/format.h>

#include "protocol/ath/ath_messages.h"
#include "server/database.h"
#include "server/event_book.h"
#include "server/families/families.h"
#include "server/mailbox.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::ATH::ATH9_Request;
using GameProtocol::ATH::ATH9_Response;

void Counters(RequestContext& context) {
  const std::int64_t account = *context.session.account_id;
  Mailbox mailbox(context.database, account, context.session.language);
  EventBook events(context.database, account);
  ATH9_Response response;
  response.UnReadNumberAnnounceSystem = mailbox.Unread(Mailbox::kSystem);
  response.UnReadNumberAnnouncePerson = mailbox.Unread(Mailbox::kPersonal);
  response.EventTaskCanExchange = events.Claimable();
  response.TimeToFreeLucky = 0;
  Database::Statement name(context.database, "SELECT nickname FROM accounts WHERE id = ?1");
  const std::string nickname = name.Bind(1, account).Step() ? name.Text(0) : std::string();
  response.Message = nickname.empty() ? std::string("Welcome back to Quill Crest!")
                                      : fmt::format("Welcome back to Quill Crest, {}!", nickname);
  context.Reply(response);
}

}  // namespace

void RegisterAthCountersFamily(Router& router) {
  router.Add(ATH9_Request::kCodeRun, Router::Access::SignedIn, Counters);
}

}  // namespace server
