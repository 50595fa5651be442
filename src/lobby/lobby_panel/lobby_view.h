#pragma once
// The lobby scene's view: runs the lobby's start and resume steps, switches
// back to the master server after a match, loads the match, shows the
// connection and error dialogs, logs out and changes the language, and is
// how the lobby's panels and the feature screens reach the lobby
// (`Instance`). Every chat line fans out through `AttachMgs`.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "framework/core/screen_view.h"
#include "lobby/lobby_panel/i_lobby_view.h"

namespace engine {
class Button;
}

class EventBannerLobby;

namespace lobby {

class ILobbyController;
class LobbyController;
class UILobbyView;

class LobbyView : public framework::ScreenView, public ILobbyView {
 public:
  QC_COMPONENT(LobbyView)
  using HandleMessage = std::function<void(const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type)>;

  static LobbyView* Instance();
  // Subscribes to every chat line while `owner` lives; returns a ticket.
  static int SubscribeAttachMgs(HandleMessage listener);
  static void UnsubscribeAttachMgs(int ticket);

  void Bind(engine::Binder& binder) override;

  // ILobbyView
  void ShowErrorDialog(const std::string& msg) override;
  void LoginOtherDevice(const std::string& msg) override;
  void ChangeIngameScene(const std::string& bundleName, const std::string& sceneName,
                         bool singleMode) override;
  void CreateOrJoinRoomSuccess() override;
  void ShowMessageSystem(std::int32_t type, const std::vector<std::string>& mgs, std::int64_t ruby) override;
  void ShowUnreadFunctionNoti() override;
  void HideLoading() override;
  void ActionAfterNetworkConnected() override;
  void AttachMessage(const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type) override;
  void PrivateChat_ShowNoti(const std::vector<GameProtocol::FRI::Entities::Friend>& Friends) override;
  void PrivateChat_AppendNoti(const GameProtocol::FRI::Entities::Friend& friend_) override;
  void ShowGameMode(const std::vector<std::uint8_t>& /*mode*/) override {}
  void ShowInvitePlay(std::int64_t, std::int32_t, std::int32_t, const std::string&) override {}
  void Request_StartGuid() override;
  void Request_EndGuid() override;
  void GotoTrainningRoom() override {}
  void UpdatePlayerInRoom(const GameProtocol::SBI::SBI10_PlayerAction_Push& /*player*/) override {}
  void OnPushGameStateMatching(std::uint8_t state, std::int32_t timePrepare) override;
  void UpdatePlayerAcceptInvite(std::int64_t masterID,
                                const std::vector<GameProtocol::MAH::TeamPlayer>& teams,
                                std::int32_t teamID) override;
  void ShowListBannerEvent(const std::vector<GameProtocol::EVT::BannerAdmob>& events) override;
  void ShowAddFri() override;

  // ScreenView
  void OnReconnected() override { HideLoading(); }
  void HideReconnecting() override { HideLoading(); }
  void OpenReconnecting() override;
  void OpenRetryPopup() override;

  void SwitchNetWorkToMasterServer();
  void SwitchNetWorkToGameServer();
  void Request_CreateOrJoinRoom_Matching(std::uint8_t max_player, std::uint8_t gameMode, std::int32_t teamID);
  void Request_JoinRoom(std::int32_t roomId, std::int32_t teamID);
  void Request_GameMode();
  void Request_Logout();
  void Request_ChangeLanguage(const std::string& lang);
  void GoToHome();
  void OpenRoomPanel();
  void ShowErrorDialogEx(const std::string& msg) { ShowErrorDialog(msg); }
  void ShowErrorNotify(const std::string& msg);
  void PrivateChat_MessageReaded(std::int64_t id);
  void ShowUnreadNumber(engine::Button& button, int number);
  void UpdateTimeLoobox();
  void UpdateEnergy();
  void UpdateHeaderInfor();
  void ShowMainLobby(bool isShow);
  // The world-chat history is the whole feed: the lines shown before it go,
  // so that a resume after a reconnection does not show them twice.
  void ClearWorldChat();
  void OpenShop();

  UILobbyView* Ui() const;
  LobbyController* Controller() const;

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;

 private:
  engine::Routine LoadMatch(std::string sceneName);

  engine::Handle<UILobbyView> uiLobbyView;
  engine::Handle<::EventBannerLobby> _eventBannerLobby;
  std::shared_ptr<LobbyController> _controller;
  int profile_ticket_ = -1;
};

}  // namespace lobby
