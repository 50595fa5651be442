// The match family's requests: leaving the match takes the player's actor
// out of its room at once, before the client disconnects.
#include "protocol/gam/gam_messages.h"
#include "server/families/families.h"
#include "server/room_registry.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::GAM::GAM11_Request;
using GameProtocol::GAM::GAM11_Response;

void LeaveMatch(RequestContext& context) {
  context.server.Rooms().Leave(context.session);
  context.Reply(GAM11_Response());
}

}  // namespace

void RegisterGamFamily(Router& router) {
  router.Add(GAM11_Request::kCodeRun, Router::Access::SignedIn, LeaveMatch);
}

}  // namespace server
