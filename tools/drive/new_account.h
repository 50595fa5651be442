#pragma once
// A fresh account on a running server for a script that starts past the
// sign-in screens: the quick-play road when the server has it, else a
// registration, then the nickname when one is asked for. Its credentials are
// stored as a sign-in stores them, so the lobby signs in by itself.
#include <functional>
#include <string>

namespace drive {

// `server` is HOST:PORT. An empty `nickname` leaves the account unnamed, as
// a brand-new player's is. Returns an error text, empty on success.
// `pump` runs while it waits for each answer (a server in this process).
std::string MakeNewAccount(const std::string& server, const std::string& nickname,
                           const std::function<void()>& pump = {});

}  // namespace drive
