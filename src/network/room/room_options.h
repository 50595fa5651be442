#pragma once
// The options of a room to create, and the lobby a room is listed in.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/wire/dictionary.h"

namespace Tarvic::LoadBalancingPeer {

struct TypedLobby {
  std::string Name;
  std::uint8_t Type = 0;  // LobbyType
  static const TypedLobby Default;
  bool IsDefault() const { return Name.empty(); }
};
inline const TypedLobby TypedLobby::Default{};

class RoomOptions {
 public:
  bool isVisibleField = true;
  bool isOpenField = true;
  std::uint8_t MaxPlayers = 0;
  std::int32_t PlayerTtl = 0;  // ms; -1 keeps a player for ever
  std::int32_t EmptyRoomTtl = 0;
  bool cleanupCacheOnLeaveField = true;  // the network setting autoCleanUpPlayerObjects
  wire::Dictionary CustomRoomProperties;
  std::vector<std::string> CustomRoomPropertiesForLobby;
  std::optional<std::vector<std::string>> Plugins;
  bool suppressRoomEventsField = false;
  bool publishUserIdField = false;
  bool deleteNullPropertiesField = false;

  bool IsOpen() const { return isOpenField; }
  bool IsVisible() const { return isVisibleField; }
  bool CleanupCacheOnLeave() const { return cleanupCacheOnLeaveField; }
  bool SuppressRoomEvents() const { return suppressRoomEventsField; }
  bool PublishUserId() const { return publishUserIdField; }
  bool DeleteNullProperties() const { return deleteNullPropertiesField; }
};

}  // namespace Tarvic::LoadBalancingPeer
