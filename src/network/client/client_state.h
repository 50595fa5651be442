#pragma once
// The states of the network client's connection and the servers it can be
// on. The values are fixed: they appear in logs and broadcasts.
#include <cstdint>
#include <string>

#include "engine/services/enum_text.h"

namespace Network {

enum class ClientState : std::int32_t {
  INIT = 0,
  CONNECTING = 1,
  CONNECTED = 2,   // only after a refused room creation on the master server
  READY = 3,       // requests may be sent
  DISCONNECT = 4,  // the next start goes to the master server
  RECONNECTED = 5,
  DEATH = 6,  // given up; no automatic reconnect
  CONNECT_FAIL = 7,
  CONNECTING_GAMESERVER = 8,
  CONNECTED_GAMERSERVER = 9,
  DISCONNECT_GAMESERVER = 10,  // the next start goes to the game server
  JOINING = 11,
  JOINED = 12,  // inside a match room; requests may be sent
  LEAVING = 13,
  JoinedLobby = 14,
};

QC_ENUM_TEXT(ClientState, INIT, CONNECTING, CONNECTED, READY, DISCONNECT, RECONNECTED, DEATH, CONNECT_FAIL,
             CONNECTING_GAMESERVER, CONNECTED_GAMERSERVER, DISCONNECT_GAMESERVER, JOINING, JOINED, LEAVING,
             JoinedLobby)

enum class ServerConnection : std::int32_t { MasterServer = 0, GameServer = 1, NameServer = 2 };

inline std::string EnumText(ServerConnection connection) {
  switch (connection) {
    case ServerConnection::MasterServer: return "MasterServer";
    case ServerConnection::GameServer: return "GameServer";
    case ServerConnection::NameServer: return "NameServer";
  }
  return std::to_string(static_cast<std::int32_t>(connection));
}

}  // namespace Network
