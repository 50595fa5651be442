#pragma once
// A second face for an invitation to play: the inviter's message, a 15-second
// countdown that declines by itself, and decline, skip and accept. An
// invitation that comes while one is on screen waits; after a decline the
// next one shows, while an accept or a skip drops all that wait. No lobby
// control opens it; the popup registry makes it (ui/popup_accept_play.xml)
// for whoever asks.
//
// States: idle, showing (the countdown runs), closing (the panel shrinks,
// then 2 s pass), then idle again or the next invitation.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/core/base_view.h"
#include "lobby/invite/i_accept_play_view.h"
#include "lobby/popups/lobby_popups.h"

namespace engine {
class Button;
class Label;
class Node;
}  // namespace engine

namespace lobby {

class AcceptPlayController;

class AcceptPlayView : public framework::BaseView, public IAcceptPlayView, public IAcceptPlayPopup {
 public:
  QC_COMPONENT(AcceptPlayView)
  static constexpr int kCountdownSeconds = 15;
  static constexpr double kPauseAfterClose = 2.0;  // seconds between a close and the next invitation

  struct Invite {
    std::int64_t UserID = 0;
    std::int32_t Minute = 0;
    std::int32_t Second = 0;
    std::string Message;
  };

  AcceptPlayView();
  ~AcceptPlayView() override;

  void ShowPopup(std::int64_t userID, std::int32_t minute, std::int32_t second,
                 const std::string& mgs) override;
  void OnDecline();
  void OnSkip();
  void OnAccept();

  bool IsShowing() const { return _isShowing; }
  std::int64_t UserId() const { return _userID; }
  std::size_t Waiting() const { return _queueInvite.size(); }

  void Bind(engine::Binder& binder) override;

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  // a: 1 accept, 0 decline, -1 skip.
  void Answer(int a);
  engine::Routine Countdown();
  engine::Routine Close();

  engine::Handle<engine::Node> goBackground, tranPopup;
  engine::Handle<engine::Button> _btnDelince, _btnSkip, _btnAccept;
  engine::Handle<engine::Label> _txtMessage, _txtCountDown, _txtSkip;
  engine::RoutineId _ieCountdown, closing_;
  bool _isShowing = false;
  std::int64_t _userID = 0;
  std::deque<Invite> _queueInvite;
  std::shared_ptr<AcceptPlayController> _controller;
};

}  // namespace lobby
