#include "local_server.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "engine/scene/clock.h"
#include "server/server.h"

namespace drive {
namespace {

std::filesystem::path MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quillcrest-server-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a data folder for the local server");
  return pattern;
}

// The driver's clock in unscaled seconds: a paused game does not stop the server.
std::chrono::milliseconds SimulatedNow() {
  return std::chrono::milliseconds(std::llround(engine::Clock::Current().RealTime() * 1000.0));
}

}  // namespace

LocalServer::LocalServer(const std::filesystem::path& data_folder, const LocalServerSettings& settings) {
  server::ServerOptions options;
  options.bind_address = "127.0.0.1";
  options.port = 0;  // the system chooses free ports
  if (data_folder.empty()) {
    temporary_ = MakeTemporaryFolder();
    options.data_folder = temporary_;
  } else {
    options.data_folder = data_folder;
  }
  options.captcha_code = settings.captcha_code;
  options.release_in_seconds = settings.release_in_seconds;
  options.announced_game_address = settings.game_address;
  try {
    server_ = std::make_unique<server::Server>(options, server::ServerClock(SimulatedNow));
  } catch (const server::StartError& error) {
    if (!temporary_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(temporary_, ignored);
    }
    throw std::runtime_error(fmt::format("the local server cannot start: {}", error.what()));
  }
}

LocalServer::~LocalServer() {
  // The game in this process stops with it: nobody is left to wait for.
  server_.reset();
  if (!temporary_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(temporary_, ignored);
  }
}

void LocalServer::Step() { server_->Step(std::chrono::milliseconds(0)); }

std::string LocalServer::MasterAddress() const { return fmt::format("127.0.0.1:{}", server_->MasterPort()); }

}  // namespace drive
