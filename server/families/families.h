#pragma once
// Each message family's handlers, registered once at start. One file a family.
namespace server {

class Router;

void RegisterAthFamily(Router& router);  // sign-in and registration
void RegisterGamFamily(Router& router);  // leaving a match
void RegisterMahFamily(Router& router);  // teams, invitations and ready
void RegisterMatchingFamily(Router& router);  // the queue and the waiting rooms
void RegisterPngFamily(Router& router);  // the ping
void RegisterUdtFamily(Router& router);  // the version handshake
void RegisterRoomChatFamily(Router& router);  // the pre-match room's chat
void RegisterShpFamily(Router& router);  // the hero for the coming match

}  // namespace server
