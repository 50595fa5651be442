/*
 * Declares the abstract calls through which LobbyController passes on what replies and pushes
 * contain. The protocol structs are only forward declared, which is enough for references and
 * vectors of them in signatures; an implementation that reads their fields has to include the
 * message headers.
 */
#pragma once
// What the lobby's controller tells its view. The connection overlays come
// through framework::ISceneView, which the view implements as well.
#include <cstdint>
#include <string>
#include <vector>

namespace GameProtocol::MSG {
struct ChatDetail;
}
namespace GameProtocol::FRI::Entities {
struct Friend;
}
namespace GameProtocol::EVT {
struct BannerAdmob;
}
namespace GameProtocol::SBI {
struct SBI10_PlayerAction_Push;
}
namespace GameProtocol::MAH {
struct TeamPlayer;
}

namespace lobby {

class ILobbyView {
 public:
  virtual ~ILobbyView() = default;
  virtual void ShowErrorDialog(const std::string& msg) = 0;
  virtual void LoginOtherDevice(const std::string& msg) = 0;
  virtual void ChangeIngameScene(const std::string& bundleName, const std::string& sceneName,
                                 bool singleMode) = 0;
  // Comes at most once for each matching or join request, after the room's id and address have
  // been stored.
  virtual void CreateOrJoinRoomSuccess() = 0;
  virtual void ShowMessageSystem(std::int32_t type, const std::vector<std::string>& mgs,
                                 std::int64_t ruby) = 0;
  // Carries no numbers: the counters are already in RuntimeCachedData when this is called.
  virtual void ShowUnreadFunctionNoti() = 0;
  virtual void HideLoading() = 0;
  // Follows each login that does not lead into a match, including the one after a game server
  // could not be reached.
  virtual void ActionAfterNetworkConnected() = 0;
  // `mgs` is a local of the controller's push handler, so a view that keeps it must copy it.
  virtual void AttachMessage(const GameProtocol::MSG::ChatDetail& mgs, std::uint8_t type) = 0;
  virtual void PrivateChat_ShowNoti(const std::vector<GameProtocol::FRI::Entities::Friend>& Friends) = 0;
  virtual void PrivateChat_AppendNoti(const GameProtocol::FRI::Entities::Friend& friend_) = 0;
  virtual void ShowGameMode(const std::vector<std::uint8_t>& mode) = 0;
  virtual void ShowInvitePlay(std::int64_t userID, std::int32_t minute, std::int32_t second,
                              const std::string& mgs) = 0;
  virtual void Request_StartGuid() = 0;
  virtual void Request_EndGuid() = 0;
  virtual void GotoTrainningRoom() = 0;
  virtual void UpdatePlayerInRoom(const GameProtocol::SBI::SBI10_PlayerAction_Push& player) = 0;
  virtual void OnPushGameStateMatching(std::uint8_t state, std::int32_t timePrepare) = 0;
  virtual void UpdatePlayerAcceptInvite(std::int64_t masterID,
                                        const std::vector<GameProtocol::MAH::TeamPlayer>& teams,
                                        std::int32_t teamID) = 0;
  // The list may be empty, when the server sent none.
  virtual void ShowListBannerEvent(const std::vector<GameProtocol::EVT::BannerAdmob>& events) = 0;
  virtual void ShowAddFri() = 0;
};

}  // namespace lobby
