/*
 * Keeps the player and room records in step with property tables, and sends the local client's own
 * room changes. Read picks known byte keys into typed fields, and a key that is absent leaves its
 * field as it was; MergeTextKeys then folds the text-keyed rest into the custom properties.
 * Room::SetCustomProperties works in the other direction, through the TarvicClient instance.
 */
#include <fmt/format.h>

#include "engine/services/log.h"
#include "network/client/tarvic_client.h"
#include "network/room/room_code_tables.h"
#include "network/room/room_info.h"
#include "network/room/tarvic_message_info.h"
#include "network/room/tarvic_player.h"

namespace Network {
namespace {

using Tarvic::LoadBalancingPeer::ActorProperties;
using Tarvic::LoadBalancingPeer::GamePropertyKey;

// A null value deletes: merging {a: null, c: 3} into {a: 1, b: 2} leaves {b: 2, c: 3}. Source and
// target have to be different dictionaries, since the target changes while the source is being
// walked.
void MergeTextKeys(wire::Dictionary& target, const wire::Dictionary& source) {
  for (const auto& [key, value] : source) {
    if (!key.Is<std::string>()) continue;
    if (value.IsNull()) {
      target.Remove(key);
    } else {
      target.Set(key, value);
    }
  }
}

// Gives nullptr when the key is absent. Callers copy the value at once and do not keep the
// pointer.
template <class T>
const T* Read(const wire::Dictionary& properties, std::uint8_t key) {
  const wire::Value* value = properties.Find(wire::Value(key));
  return value ? value->As<T>() : nullptr;
}

}  // namespace

void TarvicPlayer::SetNickName(const std::string& name) {
  if (!IsLocal) {
    engine::Log::Error("TarvicPlayer", "Error: Cannot change the name of a remote player!");
    return;
  }
  // An empty or unchanged name is ignored without a log entry. Only the local field changes here;
  // nothing is sent.
  if (!name.empty() && name != nameField) nameField = name;
}

wire::Dictionary TarvicPlayer::AllProperties() const {
  wire::Dictionary all = CustomProperties;
  // Set after the copy, so that nameField is the name reported.
  all.Set(wire::Value(ActorProperties::PlayerName), nameField);
  return all;
}

void TarvicPlayer::InternalCacheProperties(const wire::Dictionary& properties) {
  engine::Log::Info("TarvicPlayer", "InternalCacheProperties: ");
  // The address test stops a player's own CustomProperties from being merged into itself, which
  // would alter the dictionary during its own loop.
  if (properties.empty() || &properties == &CustomProperties) return;
  if (const auto* name = Read<std::string>(properties, ActorProperties::PlayerName)) nameField = *name;
  if (const auto* user = Read<std::string>(properties, ActorProperties::UserId)) UserId = *user;
  if (const auto* inactive = Read<bool>(properties, ActorProperties::IsInactive)) IsInactive = *inactive;
  MergeTextKeys(CustomProperties, properties);
}

void RoomInfo::InternalCacheProperties(const wire::Dictionary& properties) {
  engine::Log::Info("RoomInfo", "InternalCacheProperties : ");
  if (properties.empty() || &properties == &customPropertiesField) return;
  engine::Log::Info("RoomInfo", "InternalCacheProperties 1111111111111111: ");
  if (const auto* removed = Read<bool>(properties, GamePropertyKey::Removed)) removedFromList = *removed;
  if (const auto* most = Read<std::uint8_t>(properties, GamePropertyKey::MaxPlayers)) maxPlayersField = *most;
  if (const auto* open = Read<bool>(properties, GamePropertyKey::IsOpen)) openField = *open;
  if (const auto* visible = Read<bool>(properties, GamePropertyKey::IsVisible)) visibleField = *visible;
  // The count is looked up as a byte and widened into the 32-bit field.
  if (const auto* count = Read<std::uint8_t>(properties, GamePropertyKey::PlayerCount)) PlayerCount = *count;
  if (const auto* clean = Read<bool>(properties, GamePropertyKey::CleanupCacheOnLeave))
    autoCleanUpField = *clean;
  // The received list replaces the old one whole; it is not merged.
  if (const auto* users = Read<std::vector<std::string>>(properties, GamePropertyKey::ExpectedUsers)) {
    expectedUsersField = *users;
  }
  MergeTextKeys(customPropertiesField, properties);
}

Room::Room(std::string name, const Tarvic::LoadBalancingPeer::RoomOptions& options)
    : RoomInfo(std::move(name)) {
  visibleField = options.IsVisible();
  openField = options.IsOpen();
  // Starts false whatever the options say, until InternalCacheProperties reads a
  // CleanupCacheOnLeave entry.
  autoCleanUpField = false;
  // A custom property whose value is null does not enter the cache.
  MergeTextKeys(customPropertiesField, options.CustomRoomProperties);
  PropertiesListedInLobby = options.CustomRoomPropertiesForLobby;
}

void Room::SetCustomProperties(const wire::Dictionary& properties,
                               const std::optional<wire::Dictionary>& expected, bool web_forward) {
  if (properties.empty()) return;
  wire::Dictionary text_keyed;
  for (const auto& [key, value] : properties)
    if (key.Is<std::string>()) text_keyed.Set(key, value);
  wire::Dictionary expected_text;
  // What counts is whether a dictionary was given: even an empty one leaves the cache untouched
  // and the change unannounced.
  if (expected) {
    for (const auto& [key, value] : *expected)
      if (key.Is<std::string>()) expected_text.Set(key, value);
  } else {
    MergeTextKeys(customPropertiesField, text_keyed);
  }
  TarvicClient& client = TarvicClient::Instance();
  client.OpSetPropertiesOfRoom(text_keyed, expected_text, web_forward);
  // Comes after the cache merge, so a listener that reads the room's custom properties finds the
  // new values.
  if (!expected)
    client.SendMonoMessage(Tarvic::TarvicNetworkingMessage::OnTarvicCustomRoomPropertiesChanged,
                           {text_keyed});
}

}  // namespace Network

namespace Network {

// The time is printed in seconds from an unsigned reading: a timeInt of 1500 gives 1.5, and -1
// gives 4294967.295.
std::string TarvicMessageInfo::ToString() const {
  return fmt::format("[TarvicMessageInfo: Sender='{}' Senttime={}]", sender.NickName(), timestamp());
}

}  // namespace Network
