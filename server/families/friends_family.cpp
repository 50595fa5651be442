// The players with private chats (LOB22). Private chat comes with the
// friends feature; until then nobody has written, and the list is empty.
#include "protocol/lob/lob_messages.h"
#include "server/families/families.h"
#include "server/router.h"

namespace server {

void RegisterFriendsFamily(Router& router) {
  router.Add(GameProtocol::LOB::LOB22_ChatPlayers_Request::kCodeRun, Router::Access::SignedIn,
             [](RequestContext& context) {
               GameProtocol::LOB::LOB22_ChatPlayers_Response response;
               response.Friends = std::vector<GameProtocol::FRI::Entities::Friend>{};
               context.Reply(response);
             });
}

}  // namespace server
