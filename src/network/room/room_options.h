#pragma once
// The options of a room to create, the lobby a room is listed in, how a
// raised event travels, and the sign-in values a room server may ask for.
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

// How a raised event travels: 247 caching, 246 receivers, 240 interest
// group, 252 target actors and 234 web forwarding go into its table when set;
// the channel and sealing choose how it is sent.
struct RaiseEventOptions {
  std::uint8_t CachingOption = 0;  // EventCaching
  std::uint8_t InterestGroup = 0;
  std::optional<std::vector<std::int32_t>> TargetActors;
  std::uint8_t Receivers = 0;  // ReceiverGroup
  std::uint8_t SequenceChannel = 0;
  bool ForwardToWebhook = false;
  bool Encrypt = false;
  static const RaiseEventOptions Default;
};
inline const RaiseEventOptions RaiseEventOptions::Default{};

struct AuthenticationValues {
  std::uint8_t authType = 255;  // CustomAuthenticationType::None
  std::string AuthGetParameters;
  std::string AuthPostData;
  std::string Token;
  std::string UserId;
};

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
