#pragma once
// The incoming team invitation: who invites (avatar, nickname, rank, level,
// a friend mark or an add-friend button), their message, agree and deny, a
// toggle that makes a denial also block the inviter for a while, and a
// countdown that denies by itself when it runs out (none when the server
// sends no time). Invitations that arrive while one is on screen wait in a
// queue, first in first out, and each shows with its own full time once the
// one before it is answered; agreeing drops those still waiting unanswered.
//
// The lobby screen hands it every invitation push (151). The queue belongs to
// the dialog's lifetime: leaving the lobby empties it, so the next lobby
// starts clean. Layout: ui/popup_invite.xml.
#include <cstdint>
#include <deque>

#include "engine/scene/handle.h"
#include "framework/ui/ui_dialog.h"
#include "protocol/mah/mah_messages.h"

namespace engine {
class Button;
class Label;
class Node;
class Toggle;
}  // namespace engine
namespace framework {
class AvatarSlot;
}

namespace lobby {

class PopupInvite : public framework::UIDialog {
 public:
  QC_COMPONENT(PopupInvite)
  using Invite = GameProtocol::MAH::MAH3_Invite_Push;

  // An invitation from the server (`addQueue` true), or the next one of the
  // queue (false, from the dialog itself).
  void Show(const Invite& push, bool addQueue);
  using framework::UIDialog::Show;
  void ActAgree();
  void ActDeny();
  void ActRequestFriend();

  std::int64_t PlayerId() const { return playerId; }
  float TimeLeft() const { return timeAutoDeny; }
  static const std::deque<Invite>& Queue() { return queueInvite; }

  void Bind(engine::Binder& binder) override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  // The panel's own ending first (it is hidden), then the next invitation.
  void OnDismissed() override;

 private:
  void Answer(std::int16_t acceptState);

  engine::Handle<engine::Label> txtNickname, txtRankname, txtLevel, txtMessage, txtTimeLeft;
  engine::Handle<framework::AvatarSlot> imgAvatar;
  engine::Handle<engine::Toggle> toggleBlock;
  engine::Handle<engine::Button> btnRequestFriend, btnAgree, btnDeny;
  engine::Handle<engine::Node> iconIsFriend;
  std::int64_t playerId = -1;  // the inviter on screen; -1 before the first invitation
  float timeAutoDeny = 0;      // seconds left before the automatic denial
  bool answered_ = false;      // the invitation on screen has its answer
  // The invitations to this player, the one on screen at the front.
  static inline std::deque<Invite> queueInvite;
};

}  // namespace lobby
