#pragma once
// What the room controller calls on the matching popup while the server
// gathers the players of a PvP room.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/core/i_view.h"

namespace GameProtocol::SBI {
struct Player;
}

namespace lobby {

class IRoomView : public framework::IView {
 public:
  // The lobby's one-button dialog; nothing for an empty text.
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  // The lobby's slide-in notice; nothing for an empty text.
  virtual void ShowErrorNotify(const std::string& msg) = 0;
  virtual void ShowRoomInfor(const std::string& roomMaster, std::int32_t toltalPlayer, std::int32_t maxPlayer,
                             const std::string& roomName, std::int32_t roomId, std::int32_t blind) = 0;
  virtual void ShowListPlayers(const std::string& roomMaster,
                               const std::vector<GameProtocol::SBI::Player>& players,
                               std::int32_t maxPlayer) = 0;
  virtual void ShowPlayerJoinWaitingRoom(const std::string& roomMaster,
                                         const GameProtocol::SBI::Player& player, std::int32_t totalPlayer,
                                         std::int32_t maxPlayer) = 0;
  virtual void PlayerGoOut(std::int64_t userID, std::int32_t totalPlayer, std::int32_t maxPlayer,
                           const std::string& masterPlayer) = 0;
  virtual void UpdatePlayerState(const std::string& nickname, std::uint8_t state) = 0;
  // The room was left on the player's request.
  virtual void LeaveRoomSuccess() = 0;
  // The start-match push: the lobby moves to the game server.
  virtual void Push_StartMatch() = 0;
  // The game-started push, which does not switch by itself.
  virtual void Push_SwitchToGameServer() = 0;
};

}  // namespace lobby
