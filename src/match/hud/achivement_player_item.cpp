/*
 * Fills one result row from a Reward and lets it send a friend request. Bind has to run first,
 * since the labels and images are used unchecked; the button alone may be absent. A click goes
 * through OnClickAddFriend to the callback kept in add_friend_.
 */
#include "match/hud/achivement_player_item.h"

#include <fmt/format.h>

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/platform/image_utilities.h"
#include "protocol/gam/gam_records.h"

namespace Ravok::Controller {

void AchivementPlayerItem::Bind(engine::Binder& binder) {
  binder.Bind("txtPlayerName", _txtPlayerName).Bind("txtFlag", _txtFlag).Bind("txtKill", _txtKill);
  binder.Bind("txtDeath", _txtDeath).Bind("imgRankIcon", _imgRankIcon).Bind("imgAvatar", _imgAvatar);
  binder.Bind("imgGround", _imgGround).Bind("imgMvp", _imgMvp).Bind("btnAddFriend", _btnAddFriend, true);
  binder.Field("spriteWin", _spriteWin)
      .Field("spriteLose", _spriteLose)
      .Field("spriteOwnGround", _spriteOwnGround);
}

void AchivementPlayerItem::SetInfoAchivement(const GameProtocol::GAM::Reward& reward, int /*stt*/,
                                             std::int64_t own_user_id, AddFriend add_friend) {
  _txtPlayerName->SetLiteral(true);
  _txtPlayerName->SetText(reward.Nickname.value_or(""));
  _txtFlag->SetText(fmt::format("{}", reward.NumFlag));
  _txtKill->SetText(fmt::format("{}", reward.TotalKill));
  _txtDeath->SetText(fmt::format("{}", reward.TotalDie));
  _imgRankIcon->SetSprite(reward.IsWin ? _spriteWin : _spriteLose);
  _imgRankIcon->SetNativeSize();
  _imgMvp->GetNode().SetActive(reward.IsMVP);
  Vantor::Utilities::ImageUtilities::LoadAvatar(_imgAvatar, reward.Avatar.value_or(""));
  const bool own = reward.UserId == own_user_id;
  // Other rows keep the ground sprite they came with.
  if (own) _imgGround->SetSprite(_spriteOwnGround);
  if (!_btnAddFriend) return;
  // A computer seat has no account (user id 0): there is nobody to ask.
  if (own || reward.UserId <= 0) {
    _btnAddFriend->GetNode().SetActive(false);
    return;
  }
  add_friend_ = std::move(add_friend);
  // The id is copied for the listener, because the reward is only a reference and may be gone by
  // the time of the click.
  const std::int64_t user = reward.UserId;
  _btnAddFriend->AddListener([this, user] { OnClickAddFriend(user); });
}

// A second call finds the button switched off and returns before the callback. The button goes off
// even when no callback is set.
void AchivementPlayerItem::OnClickAddFriend(std::int64_t userID) {
  if (!_btnAddFriend || !_btnAddFriend->Interactable()) return;
  if (add_friend_) add_friend_(userID);
  _btnAddFriend->SetInteractable(false);
}

// True only while a request can still be sent: the button exists, is shown and has not been used.
bool AchivementPlayerItem::CanAddFriend() const {
  return _btnAddFriend && _btnAddFriend->GetNode().ActiveSelf() && _btnAddFriend->Interactable();
}

}  // namespace Ravok::Controller
