// The hero a player takes into the coming match (SHP2): in a pre-match room
// it becomes the player's seat's hero and skin. Every account owns all the
// heroes for now, so any hero and skin id that exists is taken.
#include "protocol/shp/shp_messages.h"
#include "server/families/families.h"
#include "server/matchmaking.h"
#include "server/router.h"
#include "server/server.h"

namespace server {
namespace {

using GameProtocol::SHP::SHP2_UpdateCharacterRequest;
using GameProtocol::SHP::SHP2_UpdateCharacterResponse;

constexpr std::int16_t kRefused = -1;

void ChooseHero(RequestContext& context) {
  SHP2_UpdateCharacterRequest request(context.table);
  if (auto refusal = context.server.Matching().Choose(*context.session.account_id, request.CharacterId,
                                                      request.CostumeId))
    return context.Fail(kRefused, *refusal);
  context.Reply(SHP2_UpdateCharacterResponse());
}

}  // namespace

void RegisterShpFamily(Router& router) {
  router.Add(SHP2_UpdateCharacterRequest::kCodeRun, Router::Access::SignedIn, ChooseHero);
}

}  // namespace server
