/*
 * Draws a server at random and removes it from the shared list, so repeated calls use the list up.
 * The pick comes from the caller's generator or from one seeded once per process.
 */
#include "framework/config/server_config.h"

#include "framework/config/deployment_settings.h"

namespace framework {

std::string ServerConfig::HOST_DEFAULT_V6() { return DeploymentSettings::Game().MasterHostV6(); }

std::optional<DataServer> ServerConfig::GetRandomServer() {
  static std::mt19937 random{std::random_device{}()};
  return GetRandomServer(random);
}

std::optional<DataServer> ServerConfig::GetRandomServer(std::mt19937& random) {
  // Must precede the range below: for an empty list, size() - 1 would wrap to a huge index. With
  // three entries the draw is 0 to 2.
  if (ListServer.empty()) return std::nullopt;
  std::uniform_int_distribution<size_t> pick(0, ListServer.size() - 1);
  auto chosen = ListServer.begin() + static_cast<std::ptrdiff_t>(pick(random));
  DataServer server = std::move(*chosen);
  ListServer.erase(chosen);
  return server;
}

}  // namespace framework
