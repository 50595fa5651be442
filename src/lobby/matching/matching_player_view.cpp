/*
 * Keeps a waiting popup in step with a PvP room by drawing what its controller reports. Showing
 * the popup starts a clock and asks the server for the room; the answer, and later the join and
 * leave pushes, all end in one routine that repaints the seats from two counts. Hiding it, which
 * is also how a successful leave ends, stops the clock and unlocks the play panel. The same
 * controller must serve every show, because it holds the room data that later pushes rely on.
 * Dragging works in the parent's units, within limits measured once at start.
 */
#include "lobby/matching/matching_player_view.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/anim/tweens.h"
#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/core/instance_slot.h"
#include "framework/data/enum_define.h"
#include "framework/sound/lobby_sound_controller.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/matching/matching_panel_view.h"
#include "lobby/matching/room_controller.h"
#include "protocol/sbi/sbi_records.h"

namespace lobby {
namespace {

framework::InstanceSlot<MatchingPlayerView>& Slot() {
  static framework::InstanceSlot<MatchingPlayerView> slot;
  return slot;
}

}  // namespace

MatchingPlayerView* MatchingPlayerView::Instance() { return Slot().Get(); }

std::string MatchingPlayerView::FormatWaiting(std::int32_t seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

void MatchingPlayerView::Bind(engine::Binder& binder) {
  engine::Handle<engine::Node> places;
  binder.Bind("_listPlayer", places);
  // Cleared first so that a second bind does not append the places again. Children without an
  // image are skipped, so an index here counts image children only.
  _listPlayer.clear();
  for (const auto& child : places->Children())
    if (auto* image = child->GetComponent<engine::Image>()) _listPlayer.emplace_back(image);
  binder.Field("_playerON", _playerON).Field("_playerOFF", _playerOFF);
  binder.Bind("_txtTimeCount", _txtTimeCount).Bind("_btnCancle", _btnCancle, true);
}

void MatchingPlayerView::InitGameScriptInAwake() {
  Slot().Claim(*this);
  // The registry's first show can come before the start hook: the controller
  // is there already, to answer the room request.
  _controller = std::make_shared<RoomController>(this);
}

// Hands the framework the controller made in awake. A second one would have its own caches, and
// the room request and the pushes could then land in different objects.
std::shared_ptr<framework::IController> MatchingPlayerView::CreateController() {
  if (!_controller) _controller = std::make_shared<RoomController>(this);
  return _controller;
}

void MatchingPlayerView::InitGameScriptInStart() {
  ComputeDragLimits();
  if (_btnCancle) _btnCancle->AddListener([this] { OnClickCancle(); });
}

void MatchingPlayerView::DestroyGameScript() {
  BaseView::DestroyGameScript();
  if (_ieTimeCount) StopRoutine(_ieTimeCount);
  _ieTimeCount = {};
  engine::Log::Info("MatchingPlayer", "{} - Destroy script", GetNode().Name());
  _controller.reset();
  Slot().Release(*this);
}

bool MatchingPlayerView::IsShown() const { return GetNode().Scale().x > 0; }

// Showing an already visible popup restarts it: the slide begins again, the clock returns to 00:01
// and the room is asked for anew.
void MatchingPlayerView::ShowPopup(bool isShow) {
  engine::Node& node = GetNode();
  if (isShow) {
    engine::Tweens::Kill(node);
    node.SetScale(1);
    // The slide moves x only, so y is put back here; otherwise a popup dragged away earlier would
    // come back at its old height.
    node.SetLocalPosition({kSlideStartX, kRestPosition.y});
    engine::Tween::MoveX(node, kRestPosition.x, kSlideSeconds);
    // An earlier clock has to stop first, or two routines would write the same label.
    if (_ieTimeCount) StopRoutine(_ieTimeCount);
    _ieTimeCount = StartRoutine(IECountTime());
    if (!_controller) _controller = std::make_shared<RoomController>(this);
    _controller->Request_GetRoomLobbyInforSBI5();
    return;
  }
  engine::Tweens::Kill(node);
  node.SetScale(0);
  if (_ieTimeCount) StopRoutine(_ieTimeCount);
  _ieTimeCount = {};
  if (auto* panel = MatchingPanelView::Instance()) panel->ActiveButtonCancleTeam(true);
}

// Counts seconds since the popup was shown, not since the server opened the room. It has no end of
// its own and runs until ShowPopup or DestroyGameScript stops it.
engine::Routine MatchingPlayerView::IECountTime() {
  for (std::int32_t count = 1;; ++count) {
    _txtTimeCount->SetText(FormatWaiting(count));
    co_await engine::Seconds(1);
  }
}

void MatchingPlayerView::RefreshAfterReconnect() {
  // A hidden popup does not ask, since the answer for a player in no room is an error that the
  // controller turns into a dialog.
  if (IsShown() && _controller) _controller->Request_GetRoomLobbyInforSBI5();
}

// The popup stays up after the click; it closes when the server confirms and the controller calls
// LeaveRoomSuccess. A refusal only shows a dialog.
void MatchingPlayerView::OnClickCancle() {
  if (_controller) _controller->Request_LeaveRoomSBI8();
}

// With four places, totalPlayer 1 and maxPlayer 2, place 0 is taken, place 1 is free, and places 2
// and 3 are switched off.
void MatchingPlayerView::UpdateSlots(std::int32_t totalPlayer, std::int32_t maxPlayer) {
  for (size_t i = 0; i < _listPlayer.size(); ++i) {
    engine::Image* place = _listPlayer[i].Get();
    if (!place) continue;
    const auto index = static_cast<std::int32_t>(i);
    place->SetSprite(index < totalPlayer ? _playerON : _playerOFF);
    place->GetNode().SetActive(index < maxPlayer);
  }
  engine::Preferences::Player().SetInt("MaxPlayer", totalPlayer);
}

void MatchingPlayerView::ShowErrorDialog(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* lobby = LobbyView::Instance()) lobby->ShowErrorDialogEx(msg);
}

void MatchingPlayerView::ShowErrorNotify(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* lobby = LobbyView::Instance()) lobby->ShowErrorNotify(msg);
}

void MatchingPlayerView::ShowRoomInfor(const std::string&, std::int32_t toltalPlayer, std::int32_t maxPlayer,
                                       const std::string&, std::int32_t, std::int32_t) {
  UpdateSlots(toltalPlayer, maxPlayer);
}

void MatchingPlayerView::ShowPlayerJoinWaitingRoom(const std::string&,
                                                   const GameProtocol::SBI::Player& player,
                                                   std::int32_t totalPlayer, std::int32_t maxPlayer) {
  engine::Log::Info("MatchingPlayer", "{} - new player join room : {}", GetNode().Name(),
                    player.Nickname.value_or(""));
  UpdateSlots(totalPlayer, maxPlayer);
  // The sound marks the room filling up, such as 4 of 4, and only on a join; room information that
  // already shows a full room plays nothing.
  if (totalPlayer == maxPlayer)
    if (auto* sounds = Ravok::Controller::LobbySoundController::Instance())
      sounds->PlaySound(Ravok::Controller::EnumDefine::LobbySound::UI_MATCH_SUCCESS);
}

void MatchingPlayerView::PlayerGoOut(std::int64_t, std::int32_t totalPlayer, std::int32_t maxPlayer,
                                     const std::string&) {
  UpdateSlots(totalPlayer, maxPlayer);
}

// The controller stores the game server's address before calling this, and the switch depends on
// that order.
void MatchingPlayerView::Push_StartMatch() {
  engine::Log::Info("MatchingPlayer", "{} - player join game", GetNode().Name());
  if (auto* lobby = LobbyView::Instance()) lobby->SwitchNetWorkToGameServer();
}

// The limits bound the popup's centre, so half its size is taken off each side. In a parent whose
// rect starts at x -960 and is 1920 wide, a popup 400 wide may move between -760 and 760.
void MatchingPlayerView::ComputeDragLimits() {
  const engine::Node& node = GetNode();
  const engine::Node* parent = node.Parent();
  if (!parent) return;
  const engine::Rect screen = parent->LocalRect();
  const engine::Vec2 half = node.Size() * 0.5f;
  _minX = screen.x + half.x;
  _maxX = screen.x + screen.width - half.x;
  _minY = screen.y + half.y;
  _maxY = screen.y + screen.height - half.y;
}

std::optional<engine::Vec2> MatchingPlayerView::OnParent(engine::Vec2 world) const {
  const engine::Node* parent = GetNode().Parent();
  if (!parent) return world;
  const engine::Affine matrix = parent->WorldMatrix();
  // A parent scaled to zero has a matrix with no inverse; the drag handlers then leave the popup
  // where it is.
  if (matrix.Determinant() == 0) return std::nullopt;
  return matrix.Inverse().Apply(world);
}

void MatchingPlayerView::OnBeginDrag(const engine::PointerEvent& event) {
  const auto pointer = OnParent(event.press_world);
  if (!pointer) return;
  // A slide still running would go on setting x and pull the popup away from the pointer.
  engine::Tweens::Kill(GetNode());
  // Keeps the grabbed point under the pointer. With the popup at (630, 175) and a press at (600,
  // 150) the offset is (30, 25), so a pointer at (500, 100) puts the popup at (530, 125).
  clickOffset = GetNode().LocalPosition() - *pointer;
}

void MatchingPlayerView::OnDrag(const engine::PointerEvent& event) {
  const auto pointer = OnParent(event.world);
  if (!pointer) return;
  const engine::Vec2 wanted = *pointer + clickOffset;
  // std::clamp needs its low bound not above its high one. A popup wider than its parent gives,
  // say, 50 and -50; the max raises the upper bound to 50 and pins x there.
  GetNode().SetLocalPosition({std::clamp(wanted.x, _minX, std::max(_minX, _maxX)),
                              std::clamp(wanted.y, _minY, std::max(_minY, _maxY))});
}

}  // namespace lobby
