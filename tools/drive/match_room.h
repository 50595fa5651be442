#pragma once
// The driver's `match-room MAPID [SEATS]`: from the lobby, puts the
// signed-in player into a new room of the local server's game server, as the
// start of a matched game does (the game id and the map stored, the game
// server's address given), and has the lobby switch to it, so that the match
// scene loads and joins the room. The room has SEATS seats (1, the player
// alone, unless told); computer players take the others, Zido each, on
// alternating teams. `in-room` then tells whether the join was let in.
#include <string>
#include <vector>

#include "driver.h"

namespace drive {

class LocalServer;

Json StartMatchRoom(LocalServer& server, const std::vector<std::string>& words);
// The driver's `in-room`: the room the client is inside; fails outside one.
Json InRoom();

}  // namespace drive
