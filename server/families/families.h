#pragma once
// Each message family's handlers, registered once at start. One file a family.
#include <chrono>

namespace server {

class Router;

void RegisterAnnFamily(Router& router);          // mail
void RegisterAthFamily(Router& router);          // sign-in and registration
void RegisterAthCountersFamily(Router& router);  // the lobby's unread counters
void RegisterGamFamily(Router& router);          // leaving a match
void RegisterPayFamily(Router& router);          // gift codes
void RegisterLobEventsFamily(Router& router);    // the events popup
void RegisterPngFamily(Router& router);          // the ping
void RegisterUdtFamily(Router& router);          // the version handshake
void RegisterSbiFamily(Router& router);          // the game modes and the rank band
void RegisterEvtFamily(Router& router);          // the lobby's event banners
void RegisterMsgFamily(Router& router);          // the world chat
void RegisterFriendsFamily(Router& router);      // the players with private chats
void RegisterProfileFamily(Router& router);      // nickname and avatar
// the daily online-time gift, claimable after `wait`
void RegisterOnlineRewardFamily(Router& router, std::chrono::seconds wait);

}  // namespace server
