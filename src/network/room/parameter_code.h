/*
 * Names the one-byte keys that label the parameters of room operations. A key has meaning only
 * together with the operation or event that carries it: eight values here have two names each, so
 * a number alone cannot be turned back into one name, and a switch cannot list both names of a
 * pair.
 */
#pragma once
// Keys of the library's room operations; several names share a value.
#include <cstdint>

namespace Tarvic::LoadBalancingPeer {

struct ParameterCode {
  static constexpr std::uint8_t SuppressRoomEvents = 237;
  static constexpr std::uint8_t EmptyRoomTTL = 236;
  static constexpr std::uint8_t PlayerTTL = 235;
  static constexpr std::uint8_t EventForward = 234;
  static constexpr std::uint8_t IsComingBack = 233;
  // Shares 233 with IsComingBack; which of the two is meant depends on the message.
  static constexpr std::uint8_t IsInactive = 233;
  static constexpr std::uint8_t CheckUserOnJoin = 232;
  static constexpr std::uint8_t ExpectedValues = 231;
  static constexpr std::uint8_t Address = 230;
  static constexpr std::uint8_t PeerCount = 229;
  static constexpr std::uint8_t GameCount = 228;
  static constexpr std::uint8_t MasterPeerCount = 227;
  static constexpr std::uint8_t UserId = 225;
  static constexpr std::uint8_t ApplicationId = 224;
  static constexpr std::uint8_t Position = 223;
  // Shares 223 with Position, so one table cannot hold both: the second written would take the
  // place of the first.
  static constexpr std::uint8_t MatchMakingType = 223;
  static constexpr std::uint8_t GameList = 222;
  static constexpr std::uint8_t Secret = 221;
  static constexpr std::uint8_t AppVersion = 220;
  static constexpr std::uint8_t AzureNodeInfo = 210;
  static constexpr std::uint8_t AzureLocalNodeId = 209;
  static constexpr std::uint8_t AzureMasterNodeId = 208;
  static constexpr std::uint8_t RoomName = 255;
  static constexpr std::uint8_t Broadcast = 250;
  static constexpr std::uint8_t ActorList = 252;
  // Stands apart from the high range used by most keys; the other low ones are the friend-list
  // keys, 1 and 2.
  static constexpr std::uint8_t ActorNr = 11;
  static constexpr std::uint8_t PlayerProperties = 249;
  static constexpr std::uint8_t CustomEventContent = 245;
  // Another name for CustomEventContent; a value stored under either is found under both.
  static constexpr std::uint8_t Data = 245;
  static constexpr std::uint8_t Code = 244;
  static constexpr std::uint8_t GameProperties = 248;
  static constexpr std::uint8_t Properties = 251;
  static constexpr std::uint8_t TargetActorNr = 253;
  static constexpr std::uint8_t ReceiverGroup = 246;
  static constexpr std::uint8_t Cache = 247;
  static constexpr std::uint8_t CleanupCacheOnLeave = 241;
  static constexpr std::uint8_t Group = 240;
  static constexpr std::uint8_t Remove = 239;
  // Shares 239 with Remove, whereas Add, at 238, has a value to itself.
  static constexpr std::uint8_t PublishUserId = 239;
  static constexpr std::uint8_t Add = 238;
  static constexpr std::uint8_t Info = 218;
  static constexpr std::uint8_t ClientAuthenticationType = 217;
  static constexpr std::uint8_t ClientAuthenticationParams = 216;
  static constexpr std::uint8_t JoinMode = 215;
  static constexpr std::uint8_t ClientAuthenticationData = 214;
  static constexpr std::uint8_t MasterClientId = 203;
  static constexpr std::uint8_t FindFriendsRequestList = 1;
  // Request and response use key 1 for different things: the list asked about goes out under it,
  // and the online list comes back under it.
  static constexpr std::uint8_t FindFriendsResponseOnlineList = 1;
  static constexpr std::uint8_t FindFriendsResponseRoomIdList = 2;
  static constexpr std::uint8_t LobbyName = 213;
  static constexpr std::uint8_t LobbyType = 212;
  static constexpr std::uint8_t LobbyStats = 211;
  // The values 210, 209 and 208 each appear twice: Region, UriPath and WebRpcParameters coincide
  // with AzureNodeInfo, AzureLocalNodeId and AzureMasterNodeId, in that order.
  static constexpr std::uint8_t Region = 210;
  static constexpr std::uint8_t UriPath = 209;
  static constexpr std::uint8_t WebRpcParameters = 208;
  static constexpr std::uint8_t WebRpcReturnCode = 207;
  static constexpr std::uint8_t WebRpcReturnMessage = 206;
  static constexpr std::uint8_t CacheSliceIndex = 205;
  static constexpr std::uint8_t Plugins = 204;
  static constexpr std::uint8_t NickName = 202;
  static constexpr std::uint8_t PluginName = 201;
  static constexpr std::uint8_t PluginVersion = 200;
  static constexpr std::uint8_t ExpectedProtocol = 195;
  static constexpr std::uint8_t CustomInitData = 194;
  static constexpr std::uint8_t EncryptionMode = 193;
  static constexpr std::uint8_t EncryptionData = 192;
  static constexpr std::uint8_t RoomOptionFlags = 191;
};

}  // namespace Tarvic::LoadBalancingPeer
