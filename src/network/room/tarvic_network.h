#pragma once
// The room layer as the match uses it: join the match room on the game
// server, send the local hero's snapshot as room event 215, read the ping,
// the server's time and the room the client is in. The first use that needs
// it makes the hidden pacing handler (TarvicHandler). Main thread only.
#include <atomic>
#include <cstdint>
#include <string>

#include "network/client/client_state.h"
#include "network/room/room_info.h"
#include "network/room/tarvic_player.h"
#include "network/wire/value.h"

namespace Network {

class TarvicNetwork {
 public:
  static constexpr std::string_view TAG = "TarvicNetwork";
  static constexpr int sendInterval = 30;              // ms
  static constexpr int sendIntervalOnSerialize = 100;  // ms
  // Read by the acknowledgement thread too.
  static inline std::atomic<bool> isMessageQueueRunning{true};

  // Makes the pacing handler when none is live.
  static void EnsureHandler();
  // Only on the game server once ready, and only with a name; false otherwise.
  static bool JoinRoom(const std::string& room_name);
  // The snapshot record (custom type 33) as room event 215, unsealed.
  static bool SendUpdateCharacterProperties(const wire::Value& snapshot);
  static int GetPing();
  static std::int32_t ServerTimestamp();
  static const Room* room();
  static const TarvicPlayer* player();
  static ClientState connectionStateDetailedPT();
  static bool connectedAndReadyPT();
  static bool connected();
  static void Disconnect();
  static int sendRate() { return 1000 / sendInterval; }
  static int sendRateOnSerialize() { return 1000 / sendIntervalOnSerialize; }
};

}  // namespace Network
