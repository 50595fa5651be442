#pragma once
// What the client knows of a room, and the room it is inside (Room). The
// properties come from the server's tables: room properties under byte keys
// (GamePropertyKey), custom ones under text keys.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/room/room_options.h"
#include "network/wire/dictionary.h"

namespace Network {

class RoomInfo {
 public:
  explicit RoomInfo(std::string name = {}) : nameField(std::move(name)) {}
  virtual ~RoomInfo() = default;

  const std::string& Name() const { return nameField; }
  // Reads the keys that are present (251 removed, 255 max players, 253 open,
  // 254 visible, 252 player count, 249 clean-up, 247 expected users), then
  // merges the text-keyed entries into the custom properties and drops those
  // whose value is null. An empty table changes nothing.
  void InternalCacheProperties(const wire::Dictionary& properties);

  bool removedFromList = false;
  wire::Dictionary customPropertiesField;
  std::uint8_t maxPlayersField = 0;
  std::vector<std::string> expectedUsersField;
  bool openField = true;
  bool visibleField = true;
  bool autoCleanUpField = true;
  std::string nameField;
  std::int32_t PlayerCount = 0;
  bool IsLocalClientInside = false;
};

class Room : public RoomInfo {
 public:
  Room(std::string name, const Tarvic::LoadBalancingPeer::RoomOptions& options = {});
  // Sends the text-keyed properties to the room. Without expected values the
  // cache takes them at once (a null value drops its key) and the change is
  // announced; with them the server decides, and the cache waits for it.
  void SetCustomProperties(const wire::Dictionary& properties,
                           const std::optional<wire::Dictionary>& expected = std::nullopt,
                           bool web_forward = false);
  std::vector<std::string> PropertiesListedInLobby;
};

}  // namespace Network
