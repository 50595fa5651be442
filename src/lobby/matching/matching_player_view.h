#pragma once
// The matching popup: the small window that stays on screen while the server
// gathers the players of a PvP room. It shows the time spent waiting, one
// place a seat of the room (taken or free, and only as many as the room
// has) and a cancel button, and the player may drag it anywhere inside the
// screen. It is the view of the room controller, which takes the room's
// pushes and the start of the match, so this is also where the client leaves
// the master server for the game server.
//
// The lobby's popup registry makes it once (ui/popup_matching_player.xml)
// and afterwards only shows or hides it; hidden is a scale of zero, so its
// controller goes on hearing the room's pushes.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/ui/pointer_target.h"
#include "framework/core/base_view.h"
#include "lobby/matching/i_room_view.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace lobby {

class RoomController;

class MatchingPlayerView : public framework::BaseView,
                           public IRoomView,
                           public IShowHidePopup,
                           public IReconnectRefresh,
                           public engine::PointerTarget {
 public:
  QC_COMPONENT(MatchingPlayerView)
  // Where the popup comes to rest, sliding in from the right, in its
  // parent's units from the parent's centre.
  static constexpr engine::Vec2 kRestPosition{630, 175};
  static constexpr float kSlideStartX = 1500, kSlideSeconds = 0.5f;

  static MatchingPlayerView* Instance();
  // "MM:SS" with at least two digits each: 1 is 00:01, 3600 is 60:00.
  static std::string FormatWaiting(std::int32_t seconds);

  void ShowPopup(bool isShow) override;
  void OnClickCancle();
  // A server that came back without the queue (it restarted) answers that
  // the player is in no room: the popup then goes, saying so.
  void RefreshAfterReconnect() override;

  // IRoomView
  void ShowErrorDialog(const std::string& msg) override;
  void ShowErrorNotify(const std::string& msg) override;
  void ShowRoomInfor(const std::string& roomMaster, std::int32_t toltalPlayer, std::int32_t maxPlayer,
                     const std::string& roomName, std::int32_t roomId, std::int32_t blind) override;
  void ShowListPlayers(const std::string&, const std::vector<GameProtocol::SBI::Player>&,
                       std::int32_t) override {}
  void ShowPlayerJoinWaitingRoom(const std::string& roomMaster, const GameProtocol::SBI::Player& player,
                                 std::int32_t totalPlayer, std::int32_t maxPlayer) override;
  void PlayerGoOut(std::int64_t userID, std::int32_t totalPlayer, std::int32_t maxPlayer,
                   const std::string& masterPlayer) override;
  void UpdatePlayerState(const std::string&, std::uint8_t) override {}
  void LeaveRoomSuccess() override { ShowPopup(false); }
  void Push_StartMatch() override;
  void Push_SwitchToGameServer() override {}

  // Dragging, kept inside the screen.
  std::uint32_t PointerKinds() const override { return kBeginDrag | kDrag | kEndDrag; }
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;

  // For tests and the driver.
  bool IsShown() const;
  RoomController* Room() const { return _controller.get(); }
  const std::vector<engine::Handle<engine::Image>>& Places() const { return _listPlayer; }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  std::shared_ptr<framework::IController> CreateController() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;

 private:
  engine::Routine IECountTime();
  // Taken places first, then free ones; places past the room's size hidden.
  void UpdateSlots(std::int32_t totalPlayer, std::int32_t maxPlayer);
  void ComputeDragLimits();
  // The pointer in the parent's units, or nothing when the parent is collapsed.
  std::optional<engine::Vec2> OnParent(engine::Vec2 world) const;

  std::vector<engine::Handle<engine::Image>> _listPlayer;  // one a place, in order
  std::string _playerON = "ui/matching/seat_taken", _playerOFF = "ui/matching/seat_free";
  engine::Handle<engine::Label> _txtTimeCount;
  engine::Handle<engine::Button> _btnCancle;
  engine::Vec2 clickOffset;
  float _minX = 0, _maxX = 0, _minY = 0, _maxY = 0;
  engine::RoutineId _ieTimeCount;
  std::shared_ptr<RoomController> _controller;
};

}  // namespace lobby
