/*
 * Names the one-byte codes that tell which room event a message carries; they are numbered
 * separately from ParameterCode, where GameList, for one, is 222 and not 230.
 */
#pragma once
// Event codes of the room protocol.
#include <cstdint>

namespace Tarvic::LoadBalancingPeer {

struct EventCode {
  static constexpr std::uint8_t GameList = 230;
  static constexpr std::uint8_t GameListUpdate = 229;
  static constexpr std::uint8_t QueueState = 228;
  static constexpr std::uint8_t Match = 227;
  static constexpr std::uint8_t AppStats = 226;
  static constexpr std::uint8_t LobbyStats = 224;
  static constexpr std::uint8_t AzureNodeInfo = 210;
  static constexpr std::uint8_t Join = 255;
  static constexpr std::uint8_t Leave = 254;
  static constexpr std::uint8_t PropertiesChanged = 253;
  // Shares 253 with PropertiesChanged, so one handler case serves both names.
  static constexpr std::uint8_t SetProperties = 253;
  static constexpr std::uint8_t ErrorInfo = 251;
  static constexpr std::uint8_t CacheSliceChanged = 250;
  static constexpr std::uint8_t AuthEvent = 223;
};

}  // namespace Tarvic::LoadBalancingPeer
