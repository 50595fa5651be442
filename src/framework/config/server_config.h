#pragma once
// Where and how the client connects: the master server for the next connect,
// the ping and web time-outs, the optional server list and the game server's
// address. Process-wide values; main thread only.
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "framework/config/data_server.h"

namespace framework {

class ServerConfig {
 public:
  // The master server of the next connect; the splash screen sets both from
  // DeploymentSettings before it connects. Empty and 0 until then.
  static inline std::string HOST_DEFAULT;
  static inline int32_t PORT_DEFAULT = 0;
  // A game server's IPv6 entry, bracketed; read by nothing.
  static std::string HOST_DEFAULT_V6();
  static inline int32_t WEB_PORT_DEFAULT = 0;
  // The application name handed to the realtime library's connect; never set.
  static inline std::string NAME_DEFAULT;
  static inline int32_t PING_TIME = 10000;     // ms between pings once connected
  static inline int32_t HTTP_TIME_OUT = 5000;  // ms a web answer may take
  static inline int32_t MAX_CONNECT_RETRY_TIMES = 3;
  // The splash screen's retry list; nothing fills it yet.
  static inline std::vector<DataServer> ListServer;
  // "host:port" of the game server of the match that starts.
  static inline std::string GAMESERVER_ADDRESS;

  // Takes a uniformly drawn entry out of ListServer (which shrinks by one);
  // nothing when the list is empty.
  static std::optional<DataServer> GetRandomServer();
  static std::optional<DataServer> GetRandomServer(std::mt19937& random);
};

}  // namespace framework
