#pragma once
// The lobby scene's controller: after every (re)connection it repeats the
// version handshake and the login with the stored credentials, then resumes
// the lobby or, when the connection was switched to join a match, loads the
// match; it sends the lobby's requests and is the hub of its pushes.
#include <cstdint>
#include <memory>
#include <string>

#include "framework/core/interface_handle.h"
#include "framework/core/screen_controller.h"
#include "lobby/lobby_panel/i_lobby_controller.h"

namespace lobby {

class ILobbyView;

class LobbyController : public framework::ScreenController, public ILobbyController {
 public:
  static constexpr std::string_view TAG = "LobbyController";
  // The push codes the lobby takes, in the order they are registered.
  static constexpr std::uint8_t kPushCodes[] = {182, 230, 136, 120, 109, 177, 151, 94, 76, 101, 152, 42, 182};
  // Failed connects to a match's game server before the lobby goes back to
  // the master server: the client itself would retry one that never answers
  // without end.
  static constexpr int kGameServerAttempts = 3;

  // `view` is the lobby's view under both of its interfaces.
  LobbyController(framework::ISceneView& scene_view, ILobbyView& view);

  void StartController() override { ScreenController::StartController(); }
  void StopController() override { ScreenController::StopController(); }

  void Request_MatchingSBI4(std::uint8_t max_player, std::uint8_t gameMode, std::int32_t teamID) override;
  void Request_JoinRoomSBI2(std::int32_t roomId, std::int32_t teamID) override;
  void SwitchNetWorkToGameServer() override;
  void Request_GetPrivateChatsLOB22() override;
  void Request_GetEventsLOB50() override;
  void Request_LogoutATH2() override;
  void Request_ChangeLanguageUDT1(const std::string& lang) override;
  void Request_GameMode() override;
  void Request_StartGuid() override;
  void Request_EndGuid() override;
  void SendPlayerInfor(const GameProtocol::SBI::SBI10_PlayerAction_Request& request) override;
  void Request_BannerEvent() override;
  void Request_Notice() override;

  engine::Routine HandlePush(std::uint8_t opCode, wire::Table data) override;

  bool IsDisconnectToJoinGameServer() const { return isDisconnectToJoinGameServer; }
  std::int32_t CacheGameId() const { return cacheGameId; }

 protected:
  void RegisterPushHandlers() override;
  void UnregisterPushHandlers() override;
  void HandleNetworkReady(const std::any& message) override;
  void HandleNetworkConnecting(const std::any& message) override;
  void HandleNetworkDisconnect(const std::any& message) override;

 private:
  void OnLoginReply(const wire::Table& data);
  void OnRoomReply(const wire::Table& data);
  void CopyCounters(const wire::Table& data);
  // Pops the screens above the main lobby (the pre-match room among them).
  void LeavePreMatchRoom();
  ILobbyView& View() const { return *View_; }

  std::int32_t cacheGameId = -1;
  std::uint8_t cacheMaxPlayer = 0;
  std::string cachePassword;
  framework::InterfaceHandle<ILobbyView> View_;
  bool _joinedRoom = false;
  bool isDisconnectToJoinGameServer = false;
  // Since the switch: whether a game-server connect is under way, and how many failed.
  bool gameServerConnecting = false;
  int gameServerFailures = 0;
};

}  // namespace lobby
