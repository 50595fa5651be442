/*
 * Constants and enums that name what the room layer raises and announces. Event codes are plain
 * bytes, while notifications and log levels are scoped enums that need a cast to become numbers.
 * Receivers such as TarvicHandler compare a notification's name as text, so an enumerator's
 * spelling has to agree with the strings they list.
 */
#pragma once
// The room package's event codes (215 the character snapshot, 253 the
// server's world updates), the by-name notifications it sends to scene
// objects, its log levels and the one player-property name it declares.
#include <cstdint>
#include <string_view>

#include "engine/services/enum_text.h"

namespace Tarvic {

// The codes run from 200 to 211, then 215 to 218, then 253. They are a separate number space from
// the property keys, where 253 is also in use.
struct QelEvent {
  static constexpr std::uint8_t RPC = 200;
  static constexpr std::uint8_t SendSerialize = 201;
  static constexpr std::uint8_t Instantiation = 202;
  static constexpr std::uint8_t CloseConnection = 203;
  static constexpr std::uint8_t Destroy = 204;
  static constexpr std::uint8_t RemoveCachedRPCs = 205;
  static constexpr std::uint8_t SendSerializeReliable = 206;
  static constexpr std::uint8_t DestroyPlayer = 207;
  static constexpr std::uint8_t AssignMaster = 208;
  static constexpr std::uint8_t OwnershipRequest = 209;
  static constexpr std::uint8_t OwnershipTransfer = 210;
  static constexpr std::uint8_t VacantViewIds = 211;
  static constexpr std::uint8_t UpdateCharacterProperties = 215;
  static constexpr std::uint8_t SubscribeObjectEnter = 216;
  static constexpr std::uint8_t UnsubscribeObjectExit = 217;
  static constexpr std::uint8_t UpdatePlayerActionData = 218;
  static constexpr std::uint8_t RaiseEvents = 253;
};

// The values run without a gap from 0 to 28.
enum class TarvicNetworkingMessage : std::int32_t {
  OnConnectedToTarvic = 0,
  OnLeftRoom = 1,
  OnTarvicCreateRoomFailed = 2,
  OnTarvicJoinRoomFailed = 3,
  OnCreatedRoom = 4,
  OnJoinedLobby = 5,
  OnLeftLobby = 6,
  OnDisconnectedFromTarvic = 7,
  OnConnectionFail = 8,
  OnFailedToConnectToTarvic = 9,
  OnReceivedRoomListUpdate = 10,
  OnJoinedRoom = 11,
  OnTarvicPlayerConnected = 12,
  OnTarvicPlayerDisconnected = 13,
  OnTarvicRandomJoinFailed = 14,
  OnConnectedToMaster = 15,
  OnTarvicSerializeView = 16,
  OnTarvicInstantiate = 17,
  OnTarvicMaxCccuReached = 18,
  OnTarvicCustomRoomPropertiesChanged = 19,
  OnTarvicPlayerPropertiesChanged = 20,
  OnUpdatedFriendList = 21,
  OnCustomAuthenticationFailed = 22,
  OnCustomAuthenticationResponse = 23,
  OnWebRpcResponse = 24,
  OnOwnershipRequest = 25,
  OnLobbyStatisticsUpdate = 26,
  OnTarvicPlayerActivityChanged = 27,
  // The single "r" is part of the name and is repeated in the list below; both have to be spelled
  // alike.
  OnOwnershipTransfered = 28,
};

// Repeats the enumerators in their declared order, so a notification that is added, renamed or
// removed has to be changed in both places.
QC_ENUM_TEXT(TarvicNetworkingMessage, OnConnectedToTarvic, OnLeftRoom, OnTarvicCreateRoomFailed,
             OnTarvicJoinRoomFailed, OnCreatedRoom, OnJoinedLobby, OnLeftLobby, OnDisconnectedFromTarvic,
             OnConnectionFail, OnFailedToConnectToTarvic, OnReceivedRoomListUpdate, OnJoinedRoom,
             OnTarvicPlayerConnected, OnTarvicPlayerDisconnected, OnTarvicRandomJoinFailed,
             OnConnectedToMaster, OnTarvicSerializeView, OnTarvicInstantiate, OnTarvicMaxCccuReached,
             OnTarvicCustomRoomPropertiesChanged, OnTarvicPlayerPropertiesChanged, OnUpdatedFriendList,
             OnCustomAuthenticationFailed, OnCustomAuthenticationResponse, OnWebRpcResponse,
             OnOwnershipRequest, OnLobbyStatisticsUpdate, OnTarvicPlayerActivityChanged,
             OnOwnershipTransfered)

enum class TarvicLogLevel : std::int32_t {
  // The numbers rise from ErrorsOnly to Full, so two levels can be compared with < or >=.
  ErrorsOnly = 0,
  Informational = 1,
  Full = 2,
};

// This is a text key, so TarvicPlayer::InternalCacheProperties files the score under
// CustomProperties instead of in a field of its own.
struct QelPlayerScores {
  static constexpr std::string_view PlayerScoreProp = "score";
};

}  // namespace Tarvic
