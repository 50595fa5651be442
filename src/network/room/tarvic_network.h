#pragma once
// The room layer as the match uses it: join the match room on the game
// server, send the local hero's snapshot as room event 215, read the ping,
// the server's time and the room the client is in. Its first use registers
// the room layer's four custom wire types and makes the hidden pacing
// handler (TarvicHandler). Main thread only.
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "network/client/client_state.h"
#include "network/room/almost_equals.h"
#include "network/room/room_events.h"
#include "network/room/room_info.h"
#include "network/room/tarvic_player.h"
#include "network/wire/value.h"

namespace engine {
class Component;
class Node;
}  // namespace engine

namespace Network {

// The room layer's settings, chosen when the game is built.
struct ServerSettings {
  bool RunInBackground = true;
  bool EnableLobbyStatistics = false;
  std::string Protocol = "udp";
};

class TarvicNetwork {
 public:
  static constexpr std::string_view TAG = "TarvicNetwork";
  static constexpr int MAX_VIEW_IDS = 1000;
  static constexpr int sendInterval = 30;              // ms
  static constexpr int sendIntervalOnSerialize = 100;  // ms
  static inline ServerSettings TarvicServerSettings;
  static inline bool InstantiateInRoomOnly = true;
  static inline Tarvic::TarvicLogLevel logLevel = Tarvic::TarvicLogLevel::Full;
  static inline float precisionForVectorSynchronization = SyncPrecision::kVector;
  static inline float precisionForQuaternionSynchronization = SyncPrecision::kQuaternion;
  static inline float precisionForFloatSynchronization = SyncPrecision::kFloat;
  static inline bool UsePrefabCache = true;
  static inline std::map<std::string, engine::Handle<engine::Node>> PrefabCache;
  // The by-name notifications go to these nodes when the list is not empty,
  // else to every node with a live component that the filter accepts (any,
  // when there is no filter).
  static inline std::vector<engine::Handle<engine::Node>> SendMonoMessageTargets;
  static inline std::function<bool(const engine::Component&)> SendMonoMessageTargetType;
  static inline bool StartRpcsAsCoroutine = true;
  static inline bool _mAutomaticallySyncScene = false;
  static inline bool m_autoCleanUpPlayerObjects = true;
  static inline bool UsePreciseTimer = false;
  static inline float BackgroundTimeout = 60.0F;  // seconds
  static inline int lastUsedViewSubId = 0;
  static inline int lastUsedViewSubIdStatic = 0;
  static inline std::vector<int> manuallyAllocatedViewIds;
  // Read by the acknowledgement thread too.
  static inline std::atomic<bool> isMessageQueueRunning{true};

  // Registers the room types once, and makes the pacing handler when none is live.
  static void EnsureHandler();
  // Registers codes 87, 86, 81 and 80 with the client's peers, once a process.
  static void RegisterRoomTypes();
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
  static bool automaticallySyncScene() { return _mAutomaticallySyncScene; }
  static bool autoCleanUpPlayerObjects() { return m_autoCleanUpPlayerObjects; }
  static bool EnableLobbyStatistics() { return TarvicServerSettings.EnableLobbyStatistics; }
  static int sendRate() { return 1000 / sendInterval; }
  static int sendRateOnSerialize() { return 1000 / sendIntervalOnSerialize; }
  // The nodes of every live component of the type, each once, in the runtime's order.
  template <class T>
  static std::vector<engine::Node*> FindObjectsWithComponent();
  static std::vector<engine::Node*> FindObjectsWithAnyComponent(
      const std::function<bool(const engine::Component&)>& accept);
  // Record the level in the room (when scene sync is on) and load it; the
  // number is a place among the loaded scenes.
  static void LoadLevel(std::int32_t level_number);
  static void LoadLevel(const std::string& level_name);
};

template <class T>
std::vector<engine::Node*> TarvicNetwork::FindObjectsWithComponent() {
  return FindObjectsWithAnyComponent(
      [](const engine::Component& component) { return dynamic_cast<const T*>(&component) != nullptr; });
}

}  // namespace Network
