#pragma once
// The local server inside the driver's process: it listens on free loopback
// ports, keeps its data in a folder of its own (a temporary one unless one is
// given), and is stepped between the driver's frames on the driver's
// simulated clock, so that its timers follow the script's time.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace server {
class Server;
struct ServerOptions;
}  // namespace server

namespace drive {

class LocalServer {
 public:
  // Throws std::runtime_error with a one-line reason when the server cannot
  // start. An empty `data_folder` means a temporary one, removed at the end;
  // `adjust` may change the other options (a script's fixed captcha).
  explicit LocalServer(const std::filesystem::path& data_folder = {},
                       const std::function<void(server::ServerOptions&)>& adjust = {});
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
