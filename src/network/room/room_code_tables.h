/*
 * Named constants for the numbers in the room protocol's tables, grouped into structs that serve
 * only as scopes and hold no instance data. The same keys serve both directions:
 * room_parameters.cpp writes them into outgoing tables and room_records.cpp looks them up in
 * received ones, so changing a number alters what is sent as well as what is recognised. Most are
 * plain bytes that convert freely, so the compiler does not notice a constant taken from the wrong
 * struct.
 */
#pragma once
// The smaller code tables of the room protocol: item-state keys, event caching,
// receivers, room and player property keys, join modes, room option bits,
// lobby and matchmaking kinds, authentication kinds and property kinds.
#include <cstdint>

namespace Tarvic::LoadBalancingPeer {

struct ParameterItemState {
  static constexpr std::uint8_t ItemId = 95;
  static constexpr std::uint8_t ItemType = 96;
  static constexpr std::uint8_t EventCode = 60;
  static constexpr std::uint8_t WeaponProperties = 122;
  static constexpr std::uint8_t Properties = 94;
  static constexpr std::uint8_t ItemStates = 123;
  static constexpr std::uint8_t EnergyDrink = 124;
  static constexpr std::uint8_t PickGrenades = 125;
  static constexpr std::uint8_t WeaponsSafe = 126;
  static constexpr std::uint8_t Slot = 127;
};

// The numbers jump from 7 to 10. Zero is what RaiseEventOptions starts with.
struct EventCaching {
  static constexpr std::uint8_t DoNotCache = 0;
  static constexpr std::uint8_t MergeCache = 1;
  static constexpr std::uint8_t ReplaceCache = 2;
  static constexpr std::uint8_t RemoveCache = 3;
  static constexpr std::uint8_t AddToRoomCache = 4;
  static constexpr std::uint8_t AddToRoomCacheGlobal = 5;
  static constexpr std::uint8_t RemoveFromRoomCache = 6;
  static constexpr std::uint8_t RemoveFromRoomCacheForActorsLeft = 7;
  static constexpr std::uint8_t SliceIncreaseIndex = 10;
  static constexpr std::uint8_t SliceSetIndex = 11;
  static constexpr std::uint8_t SlicePurgeIndex = 12;
  static constexpr std::uint8_t SlicePurgeUpToIndex = 13;
};

struct ReceiverGroup {
  static constexpr std::uint8_t Others = 0;
  static constexpr std::uint8_t All = 1;
};

// These byte keys share one dictionary with text-keyed custom properties; the key's type keeps the
// two apart.
struct GamePropertyKey {
  static constexpr std::uint8_t MaxPlayers = 255;
  static constexpr std::uint8_t IsVisible = 254;
  static constexpr std::uint8_t IsOpen = 253;
  static constexpr std::uint8_t PlayerCount = 252;
  static constexpr std::uint8_t Removed = 251;
  static constexpr std::uint8_t PropsListedInLobby = 250;
  static constexpr std::uint8_t CleanupCacheOnLeave = 249;
  static constexpr std::uint8_t MasterClientId = 248;
  static constexpr std::uint8_t ExpectedUsers = 247;
};

// The numbers overlap GamePropertyKey: 255 is the name here but the player limit there, so a key
// means nothing until it is known whose table it is in.
struct ActorProperties {
  static constexpr std::uint8_t PlayerName = 255;
  static constexpr std::uint8_t IsInactive = 254;
  static constexpr std::uint8_t UserId = 253;
};

struct JoinMode {
  static constexpr std::uint8_t Default = 0;
  static constexpr std::uint8_t CreateIfNotExists = 1;
  static constexpr std::uint8_t JoinOrRejoin = 2;
  static constexpr std::uint8_t RejoinOnly = 3;
};

// The struct bears its namespace's name, so a full path repeats it, as the OptionBit alias in
// room_parameters.cpp does.
struct LoadBalancingPeer {
  // Each value is a separate power of two, so that options can be OR-ed into one integer.
  struct RoomOptionBit {
    static constexpr std::int32_t CheckUserOnJoin = 1;
    static constexpr std::int32_t DeleteCacheOnLeave = 2;
    static constexpr std::int32_t SuppressRoomEvents = 4;
    static constexpr std::int32_t PublishUserId = 8;
    static constexpr std::int32_t DeleteNullProps = 16;
    static constexpr std::int32_t BroadcastPropsChangeToAll = 32;
  };
};

struct LobbyType {
  static constexpr std::uint8_t Default = 0;
  static constexpr std::uint8_t SqlLobby = 2;
  static constexpr std::uint8_t AsyncRandomLobby = 3;
};

struct MatchmakingMode {
  static constexpr std::uint8_t FillRoom = 0;
  static constexpr std::uint8_t SerialMatching = 1;
  static constexpr std::uint8_t RandomMatching = 2;
};

struct AuthModeOption {
  static constexpr std::uint8_t Auth = 0;
  static constexpr std::uint8_t AuthOnce = 1;
  static constexpr std::uint8_t AuthOnceWss = 2;
};

// Zero already means Custom, so "no authentication" needs its own value, 255, which
// AuthenticationValues uses as its default.
struct CustomAuthenticationType {
  static constexpr std::uint8_t Custom = 0;
  static constexpr std::uint8_t Steam = 1;
  static constexpr std::uint8_t Facebook = 2;
  static constexpr std::uint8_t Oculus = 3;
  static constexpr std::uint8_t PlayStation = 4;
  static constexpr std::uint8_t Xbox = 5;
  static constexpr std::uint8_t None = 255;
};

// The kinds combine as bits: Game 1 | Actor 2 gives 3.
struct PropertyTypeFlag {
  static constexpr std::uint8_t None = 0;
  static constexpr std::uint8_t Game = 1;
  static constexpr std::uint8_t Actor = 2;
  static constexpr std::uint8_t GameAndActor = 3;
};

}  // namespace Tarvic::LoadBalancingPeer
