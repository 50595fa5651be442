#pragma once
// One row of the invite-friends list: a player's avatar, nickname and level,
// and the invite button, which turns into the "invited" label as soon as it
// is pressed (before the server answers). Rows are striped: every other row
// shows its own background. A row is reused for whoever the next list puts
// in its place.
//
// Parts (the row template in ui/popup_invite_friend.xml): "_imgAvatar" (an
// image with an AvatarSlot), "_txtPlayerName", "_btnInvite" with its label
// "_txtInviteButton", and the row's own background image on its root.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine
namespace framework {
class AvatarSlot;
}

namespace lobby {

class InviteFriendView;

class InviteFriendItem : public engine::Component {
 public:
  QC_COMPONENT(InviteFriendItem)

  // Fills the row for list position `stt`; even positions show the stripe.
  void SetupInfor(InviteFriendView* view, std::int64_t userID, const std::string& userName,
                  const std::string& nickName, const std::string& avatar, std::int32_t lv,
                  const std::string& rank, bool invited, int stt);
  void ChangeStatusInvite(bool invited);
  void OnclickInvite();

  std::int64_t PlayerId() const { return _playerID; }
  bool Invited() const { return invited_; }
  bool StripeShown() const;

  void Bind(engine::Binder& binder) override;

 private:
  engine::Handle<engine::Image> _imgAvatar, background_;
  engine::Handle<framework::AvatarSlot> avatar_;
  engine::Handle<engine::Label> _txtPlayerName, _txtInviteButton;
  engine::Handle<engine::Button> _btnInvite;
  // The button's two labels, as term keys so that they follow the language.
  std::string _mgsInvite = "@INVITE_PLAY_TITLE_TOP", _mgsInvited = "@INVITE_PLAY_DONE";
  std::int64_t _playerID = 0;
  bool invited_ = false;
  engine::Handle<InviteFriendView> _view;
};

}  // namespace lobby
