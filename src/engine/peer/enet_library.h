#pragma once
// Starts ENet once for the process, before the first host is made. Internal
// to engine/peer.
#include <enet/enet.h>

#include <string>

namespace engine {

struct EnetLibrary {
  // Throws when ENet cannot start.
  static void Start();
  // Lowers the host's limits on a packet and on waiting data (PeerLimits).
  static void Limit(ENetHost* host);
  // "a.b.c.d:port" of an address, for log lines.
  static std::string Describe(const ENetAddress& address);
};

}  // namespace engine
