#pragma once
// When and from whom a room message came: the server time in ms and the sender.
#include <cstdint>
#include <string>

#include "network/room/tarvic_player.h"

namespace Network {

struct TarvicMessageInfo {
  std::int32_t timeInt = 0;
  TarvicPlayer sender;
  // The server time in seconds, read as unsigned.
  double timestamp() const { return static_cast<std::uint32_t>(timeInt) / 1000.0; }
  std::string ToString() const;
};

}  // namespace Network
