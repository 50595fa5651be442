// The ping: operation 249 without a table, every 5 s. Its answer is optional
// and the client ignores it, so it gets none. The ping with a table (PNG0,
// carrying the client's round-trip time) is answered like any request.
#include "protocol/png/png_messages.h"
#include "server/families/families.h"
#include "server/router.h"

namespace server {

void RegisterPngFamily(Router& router) {
  router.AddOperation(249, [](RequestContext&) {});
  router.Add(GameProtocol::PNG::PNG0_Request::kCodeRun, Router::Access::Anyone,
             [](RequestContext& context) { context.Reply(GameProtocol::PNG::PNG0_Response()); });
}

}  // namespace server
