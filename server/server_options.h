#pragma once
// How the local server is started (its command line).
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

struct ServerOptions {
  // Loopback unless told otherwise: the server is for this machine.
  std::string bind_address = "127.0.0.1";
  // The master server; the game server listens on the next port and the
  // HTTP side on the one after. 0 lets the system choose each port.
  std::uint16_t port = 5055;
  std::filesystem::path data_folder;  // holds server.db
  // The match maps (the client's own map files); empty: the game's assets' "maps".
  std::filesystem::path maps_folder;
  std::uint64_t seed = 1;  // for whatever the server draws at random
  // How long a queued room waits before computer players take its empty
  // seats, and the pre-match room's preparation time (seconds).
  std::chrono::milliseconds fill_wait{5000};
  std::int32_t prepare_seconds = 15;
  // For scripted tests: every captcha reads this code (empty: a new code each time).
  std::string captcha_code;
  // Seconds from the server's start to the game's public release, which the
  // handshake announces; none: released long ago.
  std::optional<std::int64_t> release_in_seconds;
  // The user name and password of the game's session-resume login, which
  // the client's deployment settings must match (--resume-password). The
  // password is never logged.
  std::string resume_name = "QUILL_CREST";
  std::string resume_password = "907381";
  // How long a player waits each day for the online-time gift.
  std::chrono::seconds online_reward_wait{20};
  // For scripted tests: the game server's address as the start of a match
  // announces it (empty: its own), so that a script can name one that
  // nothing answers.
  std::string announced_game_address;
  // For scripted tests: the time limit of every match (none: the game's own).
  std::optional<std::int64_t> match_seconds;
  // For scripted tests: the types the match's pickups take, in the order
  // they appear (first every spot in the map's order, then each return),
  // over and over; empty: at random. And how soon a pickup comes back
  // (none: the game's own).
  std::vector<std::uint8_t> pickup_order;
  std::optional<double> pickup_respawn_seconds;
  // For scripted tests: the pet (1 to 4) every new account starts with,
  // taken into its matches as the pet it uses; 0: none, as in the game.
  std::int16_t starter_pet = 0;
};

}  // namespace server
