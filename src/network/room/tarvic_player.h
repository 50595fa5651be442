#pragma once
// A player of the room: its actor number (-1 until the server gives one),
// name and properties. Players compare by actor number.
#include <any>
#include <cstdint>
#include <string>

#include "network/wire/dictionary.h"

namespace Network {

class TarvicPlayer {
 public:
  TarvicPlayer() = default;
  TarvicPlayer(bool is_local, std::int32_t actor_id, std::string name)
      : actorID(actor_id), nameField(std::move(name)), IsLocal(is_local) {}

  std::int32_t ID() const { return actorID; }
  const std::string& NickName() const { return nameField; }
  // Only the local player's, and only to a new name that is not empty; a
  // remote player's name is kept with an error logged.
  void SetNickName(const std::string& name);
  // The custom properties plus byte key 255 = the name.
  wire::Dictionary AllProperties() const;
  // Reads 255 (name), 253 (user id) and 254 (inactive) when present, merges
  // the text-keyed entries and drops those whose value is null.
  void InternalCacheProperties(const wire::Dictionary& properties);

  bool operator==(const TarvicPlayer& other) const { return actorID == other.actorID; }

  std::int32_t actorID = -1;
  std::string nameField;
  std::string UserId;
  bool IsLocal = false;
  bool IsInactive = false;
  wire::Dictionary CustomProperties;
  std::any TagObject;  // whatever the game hangs on the player
};

}  // namespace Network
