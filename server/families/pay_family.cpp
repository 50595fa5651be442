// Gift codes: each code of the server's list gives its ruby once to an
// account, against the captcha the connection was last shown.
#include <algorithm>
#include <cctype>

#include "protocol/pay/pay_messages.h"
#include "server/database.h"
#include "server/families/families.h"
#include "server/player_text.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::PAY::PAY8_GiftCode_Request;
using GameProtocol::PAY::PAY8_GiftCode_Response;

constexpr std::int16_t kRefused = -1;

// The sizes are compared first because std::equal takes its length from `a` alone and would read
// past the end of a shorter `b`. The characters are taken as unsigned since toupper is undefined
// for negative values. "aB3" equals "Ab3", while "ab" and "abc" differ.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(),
                    [](unsigned char x, unsigned char y) { return std::toupper(x) == std::toupper(y); });
}

void RedeemGiftCode(RequestContext& context) {
  PAY8_GiftCode_Request request(context.table);
  std::string code = request.GiftCode.value_or("");
  const std::string& captcha = context.session.captcha_code;
  // An empty stored code means there is no picture to match. Without that test, a request with an
  // empty captcha would compare equal to it.
  if (captcha.empty() || !SameIgnoringCase(request.Captcha.value_or(""), captcha)) {
    return context.Fail(kRefused, PlayerText(context.session, "The code does not match the picture.",
                                             "Mã không khớp với hình."));
  }
  // This statement stays on its row for the rest of the method: the code as stored and its ruby
  // are read from it again below.
  Database::Statement gift(context.database, "SELECT code, ruby FROM gift_codes WHERE code = ?1");
  if (code.empty() || !gift.Bind(1, code).Step())
    return context.Fail(kRefused, PlayerText(context.session, "That gift code does not exist.",
                                             "Mã quà tặng không tồn tại."));
  std::int64_t account = *context.session.account_id;
  Database::Statement used(context.database,
                           "SELECT 1 FROM gift_redemptions WHERE account_id = ?1 AND code = ?2");
  // Looks for this account and this code together, so a code redeemed by one player remains open
  // to others.
  if (used.Bind(1, account).Bind(2, gift.Text(0)).Step()) {
    return context.Fail(kRefused, PlayerText(context.session, "You have used that gift code already.",
                                             "Bạn đã dùng mã quà tặng này rồi."));
  }
  Database::Statement mark(context.database,
                           "INSERT INTO gift_redemptions (account_id, code) VALUES (?1, ?2)");
  // Recorded before the ruby is added; the other way round, a stop between the two steps would
  // leave a paid code open to a second use.
  mark.Bind(1, account).Bind(2, gift.Text(0)).Step();
  Database::Statement add(context.database, "UPDATE accounts SET ruby = ruby + ?2 WHERE id = ?1");
  add.Bind(1, account).Bind(2, gift.Integer(1)).Step();
  // Read after the update, so the answer shows the new total: 120 ruby and a code worth 50 give
  // 170.
  Database::Statement balance(context.database, "SELECT ruby FROM accounts WHERE id = ?1");
  balance.Bind(1, account).Step();
  PAY8_GiftCode_Response response;
  response.Ruby = balance.Integer(0);
  context.Reply(response);
}

}  // namespace

void RegisterPayFamily(Router& router) {
  router.Add(PAY8_GiftCode_Request::kCodeRun, Router::Access::SignedIn, RedeemGiftCode);
}

}  // namespace server
