/*
 * Brings ENet up for the process, caps what a host will buffer, and formats addresses for logs.
 */
#include "engine/peer/enet_library.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "engine/peer/peer_limits.h"

namespace engine {

void EnetLibrary::Start() {
  // The initialiser of a local static runs once even when threads race; a failed start is
  // remembered, so later calls throw too.
  static const bool started = [] {
    if (enet_initialize() != 0) return false;
    std::atexit(enet_deinitialize);
    return true;
  }();
  if (!started) throw std::runtime_error("the network library failed to start");
}

void EnetLibrary::Limit(ENetHost* host) {
  host->maximumPacketSize = PeerLimits::kEnetPacketBytes;
  host->maximumWaitingData = PeerLimits::kEnetWaitingBytes;
}

std::string EnetLibrary::Describe(const ENetAddress& address) {
  char ip[64] = "?";
  enet_address_get_host_ip(&address, ip, sizeof(ip));
  return fmt::format("{}:{}", ip, address.port);
}

}  // namespace engine
