#pragma once
// The parameter tables of the room operations: what the client sends to
// join a random room (225), create one (227), set room properties (252) or
// send a bare request, and how room options become parameters. Pure
// functions of their arguments, so that the client and its tests share them.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/room/room_options.h"
#include "network/wire/dictionary.h"
#include "network/wire/table.h"

namespace Network {

enum class PTJoinType : std::int32_t {
  CreateRoom = 0,
  JoinRoom = 1,
  JoinRandomRoom = 2,
  JoinOrCreateRoom = 3
};
enum class EncryptionMode : std::int32_t { PayloadEncryption = 0, DatagramEncryption = 10 };

struct PTOpJoinRandomRoomParams {
  wire::Dictionary ExpectedCustomRoomProperties;
  std::uint8_t ExpectedMaxPlayers = 0;
  std::uint8_t MatchingType = 0;  // MatchmakingMode
  Tarvic::LoadBalancingPeer::TypedLobby TypedLobby;
  std::string SqlLobbyFilter;
  std::vector<std::string> ExpectedUsers;
};

struct PTEnterRoomParams {
  std::string RoomName;
  std::optional<Tarvic::LoadBalancingPeer::RoomOptions> RoomOptions;
  Tarvic::LoadBalancingPeer::TypedLobby Lobby;
  wire::Dictionary PlayerProperties;
  bool OnGameServer = true;
  bool CreateIfNotExists = false;
  bool RejoinOnly = false;
  std::vector<std::string> ExpectedUsers;
};

struct RoomParameters {
  // 248 the game properties, 241 clean-up, the time-outs, 237, 204, 239,
  // and 191 the option bits; no options count as default options.
  static void RoomOptionsToOpParameters(wire::Table& op,
                                        const std::optional<Tarvic::LoadBalancingPeer::RoomOptions>& options);
  // Operation 225's table.
  static wire::Table JoinRandomRoom(const PTOpJoinRandomRoomParams& parameters);
  // Operation 227's table, from the parameters given (not from an earlier
  // join's), with the player properties and room options on the game server.
  static wire::Table CreateGame(const PTEnterRoomParams& parameters);
  // Operation 252's table for room properties; only text keys travel.
  static wire::Table SetPropertiesOfRoom(const wire::Dictionary& properties, const wire::Dictionary& expected,
                                         bool web_forward);
  // A bare request: 244 the code, 245 the content when given.
  static wire::Table SendRequest(std::uint8_t code, const std::optional<wire::Value>& content);
  // The entries of `source` with a text key, copied into `target`.
  static void MergeStringKeys(wire::Dictionary& target, const wire::Dictionary& source);
};

}  // namespace Network
