/*
 * Builds the parameter tables for room operations from plain argument structs. Parameter codes key
 * the outer table, while room and player properties travel inside it as nested dictionaries.
 * Optional settings are mostly left out when they hold their zero or empty value, so a missing
 * entry stands for "not asked for". Nothing is kept between calls, and each finished table is
 * returned by value, except that RoomOptionsToOpParameters adds to the table its caller passes.
 */
#include "network/room/room_parameters.h"

#include <memory>

#include "network/room/parameter_code.h"
#include "network/room/room_code_tables.h"

namespace Network {
namespace {

using Tarvic::LoadBalancingPeer::GamePropertyKey;
using Tarvic::LoadBalancingPeer::MatchmakingMode;
using Tarvic::LoadBalancingPeer::ParameterCode;
using Tarvic::LoadBalancingPeer::RoomOptions;
using OptionBit = Tarvic::LoadBalancingPeer::LoadBalancingPeer::RoomOptionBit;

// Callers that move a local dictionary in avoid a copy. CreateGame passes a const member, which is
// copied, so its parameters stay intact.
wire::Value Shared(wire::Dictionary dictionary) {
  return wire::Value::NestedDictionary(std::make_shared<const wire::Dictionary>(std::move(dictionary)));
}

// A lobby without a name writes nothing, so a Type set on an unnamed lobby is not sent either.
void PutLobby(wire::Table& op, const Tarvic::LoadBalancingPeer::TypedLobby& lobby) {
  if (lobby.Name.empty()) return;
  op.Set(ParameterCode::LobbyName, lobby.Name);
  op.Set(ParameterCode::LobbyType, lobby.Type);
}

}  // namespace

// Unlike MergeTextKeys in room_records.cpp, this has no special case for null: such an entry is
// passed on to Set like the rest.
void RoomParameters::MergeStringKeys(wire::Dictionary& target, const wire::Dictionary& source) {
  for (const auto& [key, value] : source) {
    if (key.Is<std::string>()) target.Set(key, value);
  }
}

void RoomParameters::RoomOptionsToOpParameters(wire::Table& op, const std::optional<RoomOptions>& given) {
  RoomOptions options = given.value_or(RoomOptions());
  wire::Dictionary game;
  game.Set(GamePropertyKey::IsOpen, options.IsOpen());
  game.Set(GamePropertyKey::IsVisible, options.IsVisible());
  game.Set(GamePropertyKey::PropsListedInLobby, options.CustomRoomPropertiesForLobby);
  // Only text keys are copied, so custom properties cannot overwrite the byte-keyed entries in the
  // same dictionary.
  MergeStringKeys(game, options.CustomRoomProperties);
  if (options.MaxPlayers > 0) game.Set(GamePropertyKey::MaxPlayers, options.MaxPlayers);
  if (options.CleanupCacheOnLeave()) game.Set(GamePropertyKey::CleanupCacheOnLeave, true);
  op.Set(ParameterCode::GameProperties, Shared(std::move(game)));

  std::int32_t flags = 0;
  // Written whether true or false, whereas the entry in the game properties above appears only
  // when true.
  op.Set(ParameterCode::CleanupCacheOnLeave, options.CleanupCacheOnLeave());
  if (options.CleanupCacheOnLeave()) flags |= OptionBit::DeleteCacheOnLeave;
  // A PlayerTtl of 0, or a negative other than -1, leaves out both parameters and the flag bit.
  if (options.PlayerTtl > 0 || options.PlayerTtl == -1) {
    op.Set(ParameterCode::CheckUserOnJoin, true);
    op.Set(ParameterCode::PlayerTTL, options.PlayerTtl);
    flags |= OptionBit::CheckUserOnJoin;
  }
  if (options.EmptyRoomTtl > 0) op.Set(ParameterCode::EmptyRoomTTL, options.EmptyRoomTtl);
  if (options.SuppressRoomEvents()) {
    op.Set(ParameterCode::SuppressRoomEvents, true);
    flags |= OptionBit::SuppressRoomEvents;
  }
  if (options.Plugins) op.Set(ParameterCode::Plugins, *options.Plugins);
  if (options.PublishUserId()) {
    op.Set(ParameterCode::PublishUserId, true);
    flags |= OptionBit::PublishUserId;
  }
  // This option has no parameter of its own here; the bit alone carries it.
  if (options.DeleteNullProperties()) flags |= OptionBit::DeleteNullProps;
  // Default options give 2 (DeleteCacheOnLeave). With PlayerTtl 60000 and PublishUserId as well,
  // the result is 2 | 1 | 8 = 11.
  op.Set(ParameterCode::RoomOptionFlags, flags);
}

wire::Table RoomParameters::JoinRandomRoom(const PTOpJoinRandomRoomParams& parameters) {
  wire::Table op;
  wire::Dictionary expected;
  MergeStringKeys(expected, parameters.ExpectedCustomRoomProperties);
  if (parameters.ExpectedMaxPlayers > 0)
    expected.Set(GamePropertyKey::MaxPlayers, parameters.ExpectedMaxPlayers);
  // With no text-keyed property and no player limit expected, the entry is left out altogether.
  if (!expected.empty()) op.Set(ParameterCode::GameProperties, Shared(std::move(expected)));
  if (parameters.MatchingType != MatchmakingMode::FillRoom) {
    op.Set(ParameterCode::MatchMakingType, parameters.MatchingType);
  }
  PutLobby(op, parameters.TypedLobby);
  if (!parameters.SqlLobbyFilter.empty()) op.Set(ParameterCode::Data, parameters.SqlLobbyFilter);
  if (!parameters.ExpectedUsers.empty()) op.Set(ParameterCode::Add, parameters.ExpectedUsers);
  return op;
}

wire::Table RoomParameters::CreateGame(const PTEnterRoomParams& parameters) {
  wire::Table op;
  if (!parameters.RoomName.empty()) op.Set(ParameterCode::RoomName, parameters.RoomName);
  PutLobby(op, parameters.Lobby);
  if (!parameters.ExpectedUsers.empty()) op.Set(ParameterCode::Add, parameters.ExpectedUsers);
  // Off the game server only the room name, lobby and expected users are sent; room options and
  // player properties are held back.
  if (parameters.OnGameServer) {
    if (!parameters.PlayerProperties.empty()) {
      op.Set(ParameterCode::PlayerProperties, Shared(parameters.PlayerProperties));
      op.Set(ParameterCode::Broadcast, true);
    }
    RoomOptionsToOpParameters(op, parameters.RoomOptions);
  }
  return op;
}

wire::Table RoomParameters::SetPropertiesOfRoom(const wire::Dictionary& properties,
                                                const wire::Dictionary& expected, bool web_forward) {
  wire::Table op;
  wire::Dictionary sent;
  MergeStringKeys(sent, properties);
  // Set even when no text key was found, in which case an empty dictionary is sent. Expected
  // values, by contrast, are left out when empty.
  op.Set(ParameterCode::Properties, Shared(std::move(sent)));
  op.Set(ParameterCode::Broadcast, true);
  wire::Dictionary expected_text;
  MergeStringKeys(expected_text, expected);
  if (!expected_text.empty()) op.Set(ParameterCode::ExpectedValues, Shared(std::move(expected_text)));
  if (web_forward) op.Set(ParameterCode::EventForward, true);
  return op;
}

wire::Table RoomParameters::SendRequest(std::uint8_t code, const std::optional<wire::Value>& content) {
  wire::Table op{{ParameterCode::Code, wire::Value(code)}};
  // The test is whether content was given, not what it holds, so a given but null value still
  // reaches Set.
  if (content) op.Set(ParameterCode::Data, *content);
  return op;
}

}  // namespace Network
