#pragma once
// What the splash and home screens share when the server cannot be reached.
#include <string_view>

namespace entry {

// The retry dialog's text, in English on every language, as the servers'
// other start-up texts are.
inline constexpr std::string_view kConnectionLostText =
    "Connection lost to the server, please try again later!";

// True when the network client left the flag "NoServerConnection" of the
// hand-over group "Home" set; reading it clears it, so that a later visit
// to home does not see it again.
bool TakeNoServerConnectionFlag();
// Ends the game.
void QuitGame();

}  // namespace entry
