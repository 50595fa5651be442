// The version handshake, first on every connection: the local server takes
// every version as the latest, so the client never asks to update.
#include "protocol/udt/udt_messages.h"
#include "server/families/families.h"
#include "server/router.h"

namespace server {

using GameProtocol::UDT::UDT0_Request;
using GameProtocol::UDT::UDT0_Response;

void RegisterUdtFamily(Router& router) {
  router.Add(UDT0_Request::kCodeRun, Router::Access::Anyone, [](RequestContext& context) {
    UDT0_Request request(context.table);
    UDT0_Response response;
    response.LatestVersion = request.Version;
    context.Reply(response);
  });
}

}  // namespace server
