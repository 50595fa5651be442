/*
 * Binds the parts of one list row and refills them for whichever player the row is given.
 * SetupInfor ends in ChangeStatusInvite, which sets the button's look and listener; a press runs
 * OnclickInvite, which hands the player's id to the list view and then calls ChangeStatusInvite
 * again. Bind has to come first, since SetupInfor uses the parts unchecked.
 */
#include "lobby/invite/invite_friend_item.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/string_define.h"
#include "framework/ui/avatar_slot.h"
#include "lobby/invite/invite_friend_view.h"

namespace lobby {

void InviteFriendItem::Bind(engine::Binder& binder) {
  binder.Bind("_imgAvatar", _imgAvatar).Bind("_txtPlayerName", _txtPlayerName);
  binder.Bind("_btnInvite", _btnInvite).Bind("_txtInviteButton", _txtInviteButton);
  // The background and the avatar slot are found by component type, not by name, so a template
  // lacking either is reported at binding.
  background_ = GetNode().GetComponent<engine::Image>();
  if (!background_) binder.Fail("an invite row's root needs its background image");
  avatar_ = _imgAvatar->GetNode().GetComponent<framework::AvatarSlot>();
  if (!avatar_) binder.Fail("_imgAvatar needs an AvatarSlot");
  // Another player's nickname: drawn as sent, never as markup.
  _txtPlayerName->SetLiteral(true);
}

void InviteFriendItem::SetupInfor(InviteFriendView* view, std::int64_t userID,
                                  const std::string& /*userName*/, const std::string& nickName,
                                  const std::string& avatar, std::int32_t lv, const std::string& /*rank*/,
                                  bool invited, int stt) {
  _view = view;
  _playerID = userID;
  std::string format = Ravok::Controller::StringDefine::GetTernTranslate("INVITE_PLAYER_NAME_LEVEL");
  try {
    // The translated format receives the nickname as argument 0 and the level as argument 1. If
    // its placeholders are broken, the row falls back to the bare nickname.
    _txtPlayerName->SetText(fmt::format(fmt::runtime(format), nickName, lv));
  } catch (const fmt::format_error& error) {
    engine::Log::Warning("Lobby", "InviteFriendItem: the name format '{}' is broken: {}", format,
                         error.what());
    _txtPlayerName->SetText(nickName);
  }
  avatar_->Show(avatar);
  // Positions 0, 2 and 4 show the background; 1 and 3 hide it. It is set both ways because a
  // reused row may have changed position.
  background_->SetEnabled(stt % 2 == 0);
  ChangeStatusInvite(invited);
}

bool InviteFriendItem::StripeShown() const { return background_->Enabled(); }

void InviteFriendItem::ChangeStatusInvite(bool invited) {
  invited_ = invited;
  // Rows are refilled, so the old listener goes first; otherwise a row set up twice would send two
  // invitations for one press.
  _btnInvite->RemoveAllListeners();
  auto* picture = _btnInvite->GetNode().GetComponent<engine::Image>();
  // Only the picture is switched off. An invited row's button ignores presses because no listener
  // is added for it below.
  if (picture) picture->SetEnabled(!invited);
  _txtInviteButton->SetText(invited ? _mgsInvited : _mgsInvite);
  if (!invited) _btnInvite->AddListener([this] { OnclickInvite(); });
}

void InviteFriendItem::OnclickInvite() {
  // The handle is tested because the list view may be gone; the row turns to invited either way,
  // which also removes the listener and so stops a second press.
  if (_view) _view->InviteSomeOne(_playerID);
  ChangeStatusInvite(true);
}

}  // namespace lobby
