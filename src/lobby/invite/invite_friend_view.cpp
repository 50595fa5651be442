/*
 * Shows the list of players who can be invited and passes the player's taps on to an
 * InviteFriendController. Opening the popup or pressing refresh calls RequestFriend, and
 * ShowInviteFriend then draws a list through the RowList, handing each row this view so that it
 * can reach InviteSomeOne. The controller and the RowList are both made in InitGameScriptInAwake,
 * which must run before a list is shown or Rows is called.
 */
#include "lobby/invite/invite_friend_view.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/row_list.h"
#include "lobby/invite/invite_friend_controller.h"
#include "lobby/invite/invite_friend_item.h"
#include "lobby/popups/popup_motion.h"
#include "protocol/mah/mah_records.h"

namespace lobby {

namespace {

using GameProtocol::MAH::InvitePlayer;

constexpr float kMotionSeconds = 0.3f;

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares RowList,
// and a unique_ptr needs the complete type to destroy it.
InviteFriendView::InviteFriendView() = default;
InviteFriendView::~InviteFriendView() = default;

void InviteFriendView::Bind(engine::Binder& binder) {
  binder.Bind("goBackground", goBackground).Bind("tranPopup", tranPopup);
  binder.Bind("tranPopup/listFrame/scrollFriends/viewport/content", _container)
      .Bind("_prfFriend", _prfFriend);
  binder.Bind("txtEmpty", txtEmpty);
  binder.Bind("_btnClose", _btnClose).Bind("_btnRefresh", _btnRefresh);
  // Checked at binding because ShowInviteFriend and Rows take this component from the rows without
  // testing for it.
  if (!_prfFriend->GetComponent<InviteFriendItem>()) binder.Fail("_prfFriend has no InviteFriendItem");
}

void InviteFriendView::InitGameScriptInAwake() {
  // Made at once: the registry opens the popup in the call that makes it.
  _controller = std::make_shared<InviteFriendController>(this);
  _listFriend = std::make_unique<framework::RowList>(*_container, _prfFriend.Get(),
                                                     framework::RowList::Policy::Growing);
}

std::shared_ptr<framework::IController> InviteFriendView::CreateController() { return _controller; }

void InviteFriendView::InitGameScriptInStart() {
  _btnClose->AddListener([this] { ClosePopup(); });
  _btnRefresh->AddListener([this] { RequestFriend(); });
}

void InviteFriendView::ShowPopup() {
  shown_ = true;
  GrowPopupIn(goBackground.Get(), *tranPopup, kMotionSeconds);
  if (!_controller) _controller = std::make_shared<InviteFriendController>(this);
  RequestFriend();
}

void InviteFriendView::RequestFriend() { _controller->Request_GetFriend(); }

void InviteFriendView::InviteSomeOne(std::int64_t id) { _controller->Request_InviteFriend(id); }

void InviteFriendView::ClosePopup() {
  // Cleared when the shrink begins, not when it ends, so Shown() is already false while the popup
  // is still moving.
  shown_ = false;
  ShrinkPopupOutOver(goBackground.Get(), *tranPopup, kMotionSeconds);
}

void InviteFriendView::ShowInviteFriend(const std::vector<InvitePlayer>& players) {
  // An empty list still goes through Bind below, so rows from an earlier list do not stay beside
  // the empty text.
  txtEmpty->SetActive(players.empty());
  _listFriend->Bind(players, [this](engine::Node& row, const InvitePlayer& player, size_t index) {
    row.SetScale(1);
    // Absent optional strings become empty ones, and the index passed is the zero-based place in
    // the list.
    row.GetComponent<InviteFriendItem>()->SetupInfor(this, player.UserId, player.Username.value_or(""),
                                                     player.Nickname.value_or(""), player.Avatar.value_or(""),
                                                     player.Level, player.RankName.value_or(""),
                                                     player.Invited, static_cast<int>(index));
  });
}

void InviteFriendView::ShowNotifyMessage(const std::string& msg) {
  if (msg.empty()) return;
  if (auto* dialogs = framework::DialogExViewScript::Instance()) dialogs->ShowNotification(msg);
}

std::vector<InviteFriendItem*> InviteFriendView::Rows() const {
  std::vector<InviteFriendItem*> rows;
  // Walks only the rows in use; rows kept from a longer list lie beyond Shown().
  for (size_t i = 0; i < _listFriend->Shown(); ++i)
    if (engine::Node* row = _listFriend->Row(i)) rows.push_back(row->GetComponent<InviteFriendItem>());
  return rows;
}

}  // namespace lobby
