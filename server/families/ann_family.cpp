// Mail: an account's list of one category, and the state changes of one
// mail or of a whole category. Only the signed-in account's own mail is
// reached; a gift pays out once; system mail stays.
#include <fmt/format.h>

#include "protocol/ann/ann_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/mailbox.h"
#include "server/player_text.h"
#include "server/router.h"

namespace server {
namespace {

using GameProtocol::ANN::ActionUpdate;
using GameProtocol::ANN::ANN1_Request;
using GameProtocol::ANN::ANN1_Response;
using GameProtocol::ANN::ANN2_Request;
using GameProtocol::ANN::ANN2_Response;
using GameProtocol::ANN::AnnounceState;
using GameProtocol::ANN::AnnounceType;

constexpr std::int16_t kRefused = -1;

void ListMail(RequestContext& context) {
  ANN1_Request request(context.table);
  if (request.CateId != Mailbox::kPersonal && request.CateId != Mailbox::kSystem)
    return context.Fail(
        kRefused, PlayerText(context.session, "There is no such mail category.", "Không có loại thư này."));
  // The account id is dereferenced without a test, which holds because both routes are registered
  // as SignedIn.
  Mailbox mailbox(context.database, *context.session.account_id, context.session.language);
  ANN1_Response response;
  response.Announces = mailbox.List(request.CateId);
  context.Reply(response);
}

// Names only what was given; with coins and rubies both at 0 it falls through to "0 rubies".
// fmt::runtime is needed because the language picks the format while running, so both texts of a
// pair must take the same placeholders.
std::string Gift(const Session& session, std::int64_t coin, std::int64_t ruby) {
  if (coin > 0 && ruby > 0)
    return fmt::format(fmt::runtime(PlayerText(session, "You received {} coins and {} rubies.",
                                               "Bạn đã nhận {} xu và {} ruby.")),
                       coin, ruby);
  if (coin > 0)
    return fmt::format(fmt::runtime(PlayerText(session, "You received {} coins.", "Bạn đã nhận {} xu.")),
                       coin);
  return fmt::format(fmt::runtime(PlayerText(session, "You received {} rubies.", "Bạn đã nhận {} ruby.")),
                     ruby);
}

// Looks the mail up first, then applies the requested action. Every refusal returns before the
// Reply at the end, so a request gets one answer.
void ChangeMail(RequestContext& context) {
  ANN2_Request request(context.table);
  Mailbox mailbox(context.database, *context.session.account_id, context.session.language);
  std::optional<Mailbox::Mail> mail = mailbox.Find(request.AnnouneId);
  if (!mail)
    return context.Fail(
        kRefused, PlayerText(context.session, "That mail is not there any more.", "Thư này không còn nữa."));
  ANN2_Response response;
  // The request's State names an action, while the mail's own State says how it stands; the two
  // enums must not be mixed up.
  switch (static_cast<ActionUpdate>(request.State)) {
    case ActionUpdate::Read:
      // Only an unread mail becomes read. Without this test, reading a mail whose gift was taken
      // would overwrite Received, and the gift could be paid again.
      if (mail->announce.State == static_cast<std::uint8_t>(AnnounceState::UnRead))
        mailbox.SetState(request.AnnouneId, AnnounceState::Read);
      break;
    case ActionUpdate::Received: {
      if (mail->announce.Type != static_cast<std::int16_t>(AnnounceType::MailReward))
        return context.Fail(kRefused,
                            PlayerText(context.session, "This mail holds no gift.", "Thư này không có quà."));
      // Must come before the payment, since the update below adds the amounts each time it runs.
      if (mail->announce.State == static_cast<std::uint8_t>(AnnounceState::Received))
        return context.Fail(kRefused, PlayerText(context.session, "This gift was already received.",
                                                 "Quà này đã được nhận rồi."));
      Database::Statement pay(context.database,
                              "UPDATE accounts SET coin = coin + ?2, ruby = ruby + ?3 WHERE id = ?1");
      pay.Bind(1, *context.session.account_id).Bind(2, mail->coin).Bind(3, mail->ruby).Step();
      // This mark is what refuses the next attempt, so it belongs with the payment: a mail of 50
      // coins takes a balance of 100 to 150 once.
      mailbox.SetState(request.AnnouneId, AnnounceState::Received);
      // Here the field carries good news: the reply is a normal one, with the text naming the
      // gift.
      response.ErrorMsg = Gift(context.session, mail->coin, mail->ruby);
      break;
    }
    case ActionUpdate::Delete:
      if (mail->category == Mailbox::kSystem)
        return context.Fail(kRefused, PlayerText(context.session, "System mail cannot be deleted.",
                                                 "Không thể xoá thư hệ thống."));
      mailbox.Delete(request.AnnouneId);
      break;
    case ActionUpdate::DeleteAll:
      // The mail named in the request serves to pick the category, so even this action needs one
      // that still exists.
      if (mail->category == Mailbox::kSystem)
        return context.Fail(kRefused, PlayerText(context.session, "System mail cannot be deleted.",
                                                 "Không thể xoá thư hệ thống."));
      mailbox.DeleteCategory(mail->category);
      break;
    // The cast above accepts any number the client sends, and those without a case end here.
    default:
      return context.Fail(kRefused, PlayerText(context.session, "That is not a change a mail can take.",
                                               "Thư không thể đổi như vậy."));
  }
  context.Reply(response);
}

}  // namespace

void RegisterAnnFamily(Router& router) {
  // SignedIn is required for both routes, as neither handler checks for an account.
  router.Add(ANN1_Request::kCodeRun, Router::Access::SignedIn, ListMail);
  router.Add(ANN2_Request::kCodeRun, Router::Access::SignedIn, ChangeMail);
}

}  // namespace server
