#pragma once
// Each message family's handlers, registered once at start. One file a family.
#include <chrono>
#include <cstdint>

namespace server {

class Database;
class Router;

void RegisterAnnFamily(Router& router);             // mail
void RegisterAthFamily(Router& router);             // sign-in and registration
void RegisterAthCountersFamily(Router& router);     // the lobby's unread counters
void RegisterGamFamily(Router& router);             // leaving a match
void RegisterInviteSettingsFamily(Router& router);  // the invitation locks
void RegisterIvtFamily(Router& router);             // the gem pages
void RegisterLobEventsFamily(Router& router);       // the events popup
void RegisterMahFamily(Router& router);             // teams, invitations and ready
void RegisterMatchingFamily(Router& router);        // the queue and the waiting rooms
void RegisterPngFamily(Router& router);             // the ping
void RegisterShpFamily(Router& router);             // the hero for the coming match
void RegisterUdtFamily(Router& router);             // the version handshake
void RegisterSbiFamily(Router& router);             // the game modes and the rank band
void RegisterEvtFamily(Router& router);             // the lobby's event banners
void RegisterMsgFamily(Router& router);             // the world chat and the pre-match room's chat
void RegisterFriendsFamily(Router& router);         // the players with private chats
void RegisterProfileFamily(Router& router);         // nickname and avatar
void RegisterPayFamily(Router& router);             // gift codes
// the daily online-time gift, claimable after `wait`
void RegisterOnlineRewardFamily(Router& router, std::chrono::seconds wait);

// Whether the account's settings turn invitations away.
bool RefusesInvitations(Database& database, std::int64_t account);

}  // namespace server
