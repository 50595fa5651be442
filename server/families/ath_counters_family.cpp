// The lobby's unread counters (ATH9).
#include "protocol/ath/ath_messages.h"
#include "server/families/families.h"
#include "server/router.h"
#include "server/unread_counters.h"

namespace server {
namespace {

using GameProtocol::ATH::ATH9_Request;
using GameProtocol::ATH::ATH9_Response;

// Dereferences the account id without a test, so its route has to stay SignedIn. Nothing is read
// from the request: account and language both come from the session.
void Counters(RequestContext& context) {
  ATH9_Response response;
  FillUnreadCounters(context.database, *context.session.account_id, response, context.session.language);
  context.Reply(response);
}

}  // namespace

void RegisterAthCountersFamily(Router& router) {
  router.Add(ATH9_Request::kCodeRun, Router::Access::SignedIn, Counters);
}

}  // namespace server
