#pragma once
// The local server inside the driver's process: it listens on free loopback
// ports, keeps its data in a folder of its own (a temporary one unless one is
// given), and is stepped between the driver's frames on the driver's
// simulated clock, so that its timers follow the script's time. A script may
// stop it and start it again, on the same ports and data, to show what the
// game does while its server is away.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace server {
class Server;
struct ServerOptions;
}  // namespace server

namespace drive {

// What a script may set of the server.
struct LocalServerSettings {
  std::string captcha_code;                        // every captcha shows it; empty: new codes
  std::optional<std::int64_t> release_in_seconds;  // the public release, after the start
  std::string game_address;                        // announced at a match's start; empty: its own
  std::optional<std::int64_t> match_seconds;       // every match's time limit; none: the mode's
  std::vector<std::uint8_t> pickups;               // the pickups' types in order; empty: at random
  std::optional<double> pickup_seconds;            // how soon a pickup comes back; none: the game's
  std::int16_t starter_pet = 0;                    // every new account's pet; 0: none
  std::optional<double> fill_seconds;              // a queued room's wait for players; none: the server's
  std::optional<std::int32_t> prepare_seconds;     // the pre-match room's time; none: the server's
};

class LocalServer {
 public:
  // Throws std::runtime_error with a one-line reason when the server cannot
  // start. An empty `data_folder` means a temporary one, removed at the end.
  explicit LocalServer(const std::filesystem::path& data_folder = {},
                       const LocalServerSettings& settings = {});
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Serves what came and runs the timers that are due; never waits. Nothing
  // while stopped.
  void Step();
  // A graceful stop: every connection is closed as the server's own close.
  void Stop();
  // Starts again after Stop, on the same ports and data; throws
  // std::runtime_error when it cannot, or when it runs already.
  void Start();
  bool IsRunning() const { return server_ != nullptr; }
  // "127.0.0.1:PORT" of the master server.
  std::string MasterAddress() const;
  // Throws std::logic_error while stopped.
  server::Server& Get();

 private:
  std::unique_ptr<server::ServerOptions> options_;  // the same at every start
  std::filesystem::path temporary_;
  std::unique_ptr<server::Server> server_;
};

}  // namespace drive
