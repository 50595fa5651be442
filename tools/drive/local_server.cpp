#include "local_server.h"

#include <fmt/format.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <random>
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

// Where the server's three ports are looked for: above the usual services
// and below the range the system hands out to its own sockets.
constexpr int kFirstPort = 20000;
constexpr int kLastPort = 32000;
constexpr int kPortAttempts = 20;
constexpr std::chrono::milliseconds kStopGrace{100};

// The driver's clock in unscaled seconds: a paused game does not stop the server.
std::chrono::milliseconds SimulatedNow() {
  return std::chrono::milliseconds(std::llround(engine::Clock::Current().RealTime() * 1000.0));
}

}  // namespace

LocalServer::LocalServer(const std::filesystem::path& data_folder, const LocalServerSettings& settings)
    : options_(std::make_unique<server::ServerOptions>()) {
  options_->bind_address = "127.0.0.1";
  if (data_folder.empty()) {
    temporary_ = MakeTemporaryFolder();
    options_->data_folder = temporary_;
  } else {
    options_->data_folder = data_folder;
  }
  options_->captcha_code = settings.captcha_code;
  options_->release_in_seconds = settings.release_in_seconds;
  options_->announced_game_address = settings.game_address;
  options_->match_seconds = settings.match_seconds;
  options_->pickup_order = settings.pickups;
  options_->pickup_respawn_seconds = settings.pickup_seconds;
  options_->starter_pet = settings.starter_pet;
  if (settings.fill_seconds)
    options_->fill_wait = std::chrono::milliseconds(std::llround(*settings.fill_seconds * 1000.0));
  if (settings.prepare_seconds) options_->prepare_seconds = *settings.prepare_seconds;
  // Three ports in a row, so that a restart finds the same ones again: a few
  // tries on free-looking ones, as the system cannot be asked for a run.
  std::random_device entropy;
  std::uniform_int_distribution<int> pick(kFirstPort, kLastPort);
  std::string failure;
  for (int attempt = 0; attempt < kPortAttempts && !server_; ++attempt) {
    options_->port = static_cast<std::uint16_t>(pick(entropy));
    try {
      server_ = std::make_unique<server::Server>(*options_, server::ServerClock(SimulatedNow));
    } catch (const server::StartError& error) {
      failure = error.what();
    }
  }
  if (!server_) {
    if (!temporary_.empty()) {
      std::error_code ignored;
      std::filesystem::remove_all(temporary_, ignored);
    }
    throw std::runtime_error(fmt::format("the local server cannot start: {}", failure));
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

void LocalServer::Step() {
  if (server_) server_->Step(std::chrono::milliseconds(0));
}

void LocalServer::Stop() {
  if (!server_) return;
  // The game shares this thread and cannot answer the goodbyes meanwhile:
  // a short grace sends them, and the game reads them at its next frames.
  server_->Shutdown(kStopGrace);
  server_.reset();
}

void LocalServer::Start() {
  if (server_) throw std::runtime_error("the local server runs already");
  try {
    server_ = std::make_unique<server::Server>(*options_, server::ServerClock(SimulatedNow));
  } catch (const server::StartError& error) {
    throw std::runtime_error(fmt::format("the local server cannot start again: {}", error.what()));
  }
}

server::Server& LocalServer::Get() {
  if (!server_) throw std::logic_error("the local server is stopped");
  return *server_;
}

std::string LocalServer::MasterAddress() const { return fmt::format("127.0.0.1:{}", options_->port); }

}  // namespace drive
