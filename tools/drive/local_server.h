#pragma once
// The local server inside the driver's process: it listens on free loopback
// ports, keeps its data in a folder of its own (a temporary one unless one is
// given), and is stepped between the driver's frames on the driver's
// simulated clock, so that its timers follow the script's time.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace server {
class Server;
}

namespace drive {

// What a script may set of the server.
struct LocalServerSettings {
  std::string captcha_code;                        // every captcha shows it; empty: new codes
  std::optional<std::int64_t> release_in_seconds;  // the public release, after the start
  std::string game_address;                        // announced at a match's start; empty: its own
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

  // Serves what came and runs the timers that are due; never waits.
  void Step();
  // "127.0.0.1:PORT" of the master server.
  std::string MasterAddress() const;
  server::Server& Get() { return *server_; }

 private:
  std::filesystem::path temporary_;
  std::unique_ptr<server::Server> server_;
};

}  // namespace drive
