// quillcrest-server: the stand-in for the game's servers on one machine.
#include <fmt/format.h>
#include <CLI/CLI.hpp>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <optional>
#include <vector>

#include "engine/services/log.h"
#include "engine/services/paths.h"
#include "server/captcha_picture.h"
#include "server/server.h"

namespace {

// Set by the signal handler and read by the loop in main; atomic because a signal can arrive at
// any moment.
std::atomic<bool> stopping{false};

// Does no more than set the flag, since little else is allowed inside a signal handler. The loop
// in main sees it after the current Step.
void Stop(int) { stopping = true; }

}  // namespace

// Options bind either straight to a field of options or to a local that is converted after
// parsing. Returns 0 after a normal stop, 1 when the server can't start and 2 for a captcha code
// that can't be drawn; parse errors and --help leave through CLI11_PARSE with the library's own
// code.
int main(int argc, char** argv) {
  CLI::App app("The Quill Crest local server: master, game server and HTTP side in one process.");
  server::ServerOptions options;
  app.add_option("--bind", options.bind_address, "address to listen on (loopback by default)");
  app.add_option("--port", options.port,
                 "master server port; the game server takes the next, the HTTP side the one after (0: any)");
  std::string data;
  app.add_option("--data", data, "folder for the server's data (default: the player's data folder/server)");
  app.add_option("--seed", options.seed, "seed of the server's randomness");
  // Its default is the game's own; a deployment that changes it changes the
  // client's setting to match. Never shown, not even as a default.
  app.add_option("--resume-password", options.resume_password,
                 "password of the game's session-resume login (must match the client's setting)");
  // Taken as a double so that fractions work: 0.5 becomes 500 ms below.
  double fill_seconds = 5;
  app.add_option("--fill-seconds", fill_seconds,
                 "how long a queued room waits for players before computer players fill it")
      ->check(CLI::NonNegativeNumber);
  app.add_option("--prepare-seconds", options.prepare_seconds, "the pre-match room's preparation time")
      ->check(CLI::PositiveNumber);
  app.add_option("--captcha", options.captcha_code,
                 "for scripted tests: every captcha shows this code (letters and digits)");
  std::int64_t release_in = 0;
  // The option is kept so that count() can tell an absent --release-in from one given as 0. The
  // handshake announces its fixed past date when release_in_seconds is empty.
  auto* release = app.add_option("--release-in", release_in,
                                 "announce the game's public release this many seconds after the start");
  int online_reward_seconds = static_cast<int>(options.online_reward_wait.count());
  app.add_option("--online-reward-seconds", online_reward_seconds,
                 "how long the daily online-time gift takes")
      ->check(CLI::NonNegativeNumber);
  std::int64_t match_seconds = 0;
  auto* match_limit =
      app.add_option("--match-seconds", match_seconds, "for scripted tests: the time limit of every match")
          ->check(CLI::PositiveNumber);
  app.add_option(
      "--announce-game-address", options.announced_game_address,
      "the game server address that match starts name (HOST:PORT): one that players on other machines "
      "reach when listening on every address, or a relay in front of it");
  // Read as int and narrowed to a byte after parsing; the range check keeps that lossless.
  // --pickups 10,12 puts 10 first, then 12.
  std::vector<int> pickups;
  app.add_option("--pickups", pickups,
                 "for scripted tests: the pickups' types (10 to 14) in the order they appear, over and over")
      ->delimiter(',')
      ->check(CLI::Range(10, 14));
  std::optional<double> pickup_seconds;
  app.add_option("--pickup-seconds", pickup_seconds, "for scripted tests: how soon a pickup comes back")
      ->check(CLI::PositiveNumber);
  app.add_option("--starter-pet", options.starter_pet,
                 "for scripted tests: the pet (1 to 4) every new account starts with")
      ->check(CLI::Range(0, 4));
  CLI11_PARSE(app, argc, argv);
  for (int type : pickups) options.pickup_order.push_back(static_cast<std::uint8_t>(type));
  options.pickup_respawn_seconds = pickup_seconds;
  options.fill_wait = std::chrono::milliseconds(static_cast<std::int64_t>(fill_seconds * 1000));
  options.online_reward_wait = std::chrono::seconds(online_reward_seconds);
  if (release->count() > 0) options.release_in_seconds = release_in;
  // Copied only when given, so the 0 that match_seconds starts with is never passed on as a limit.
  if (match_limit->count() > 0) options.match_seconds = match_seconds;
  // An empty code means none was asked for. One with a character that can't be drawn ends the
  // program before the server is built.
  if (!options.captcha_code.empty() && !server::CaptchaPicture::Drawable(options.captcha_code)) {
    std::fprintf(stderr, "quillcrest-server: --captcha takes letters and digits of %s\n",
                 server::CaptchaPicture::Alphabet().c_str());
    return 2;
  }
  options.data_folder = data.empty() ? engine::Paths::PlayerFolder() / "server" : std::filesystem::path(data);

  // Installed before the server is built, so a Ctrl+C during start-up still sets the flag: the
  // loop is then skipped and Shutdown runs.
  std::signal(SIGINT, Stop);
  std::signal(SIGTERM, Stop);
  try {
    server::Server server(options);
    while (!stopping) server.Step(std::chrono::milliseconds(10));
    // Every client is told the server closed, so none waits to reconnect.
    server.Shutdown(std::chrono::seconds(2));
  } catch (const server::StartError& error) {
    // HttpSide throws this type when it can't bind its port, and its message names the address.
    std::fprintf(stderr, "quillcrest-server: %s\n", error.what());
    return 1;
  }
  return 0;
}
