#pragma once
// Each message family's handlers, registered once at start. One file a family.
namespace server {

class Router;

void RegisterAthFamily(Router& router);  // sign-in and registration
void RegisterGamFamily(Router& router);  // leaving a match
void RegisterPayFamily(Router& router);  // gift codes
void RegisterPngFamily(Router& router);  // the ping
void RegisterUdtFamily(Router& router);  // the version handshake

}  // namespace server
