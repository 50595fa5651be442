/*
 * Declares abstract calls that return nothing: a caller learns the outcome later, if at all,
 * through ILobbyView, so it must not count on a result when the call returns.
 */
#pragma once
// What the lobby's view asks of its controller.
#include <cstdint>
#include <string>

#include "framework/core/i_controller.h"

namespace GameProtocol::SBI {
struct SBI10_PlayerAction_Request;
}

namespace lobby {

class ILobbyController : public framework::IController {
 public:
  virtual void Request_MatchingSBI4(std::uint8_t max_player, std::uint8_t gameMode, std::int32_t teamID) = 0;
  virtual void Request_JoinRoomSBI2(std::int32_t roomId, std::int32_t teamID) = 0;
  // Sends no request of its own: it moves the connection to the game server, and the login made
  // there leads on to the match.
  virtual void SwitchNetWorkToGameServer() = 0;
  virtual void Request_GetPrivateChatsLOB22() = 0;
  virtual void Request_GetEventsLOB50() = 0;
  virtual void Request_LogoutATH2() = 0;
  virtual void Request_ChangeLanguageUDT1(const std::string& lang) = 0;
  virtual void Request_GameMode() = 0;
  virtual void Request_StartGuid() = 0;
  virtual void Request_EndGuid() = 0;
  virtual void SendPlayerInfor(const GameProtocol::SBI::SBI10_PlayerAction_Request& request) = 0;
  virtual void Request_BannerEvent() = 0;
  virtual void Request_Notice() = 0;
};

}  // namespace lobby
