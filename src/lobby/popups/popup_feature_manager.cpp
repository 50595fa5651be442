/*
 * Turns every request to show or hide a lobby popup into a call on one kept instance of that
 * popup. Most entry points go through Show: it gets the node from PopupOf, which builds it from
 * its layout on first use, finds the wanted interface in it and runs the caller's lambda on it.
 * New views of some forms are then listed, so that DisableAllView can reach them later. The name
 * change popup walks the same steps by hand because it also subscribes to a result. Bind has to
 * fill the layouts and the two layer nodes before the first request.
 */
#include "lobby/popups/popup_feature_manager.h"

#include "engine/scene/binder.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"
#include "framework/core/base_view.h"
#include "framework/core/instance_slot.h"
#include "framework/ui/transform_utils.h"
#include "lobby/coming_soon.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/popups/lobby_popups.h"

namespace lobby {

namespace {

// A function-local static, so the slot is built at the first call, and Instance, Awake and
// OnDestroy all work on the same one.
framework::InstanceSlot<PopupFeatureManager>& Slot() {
  static framework::InstanceSlot<PopupFeatureManager> slot;
  return slot;
}

// The component of the popup's kind on the popup's root or below it.
template <typename T>
T* Find(engine::Node* popup) {
  return popup ? popup->GetComponentInChildren<T>(true) : nullptr;
}

}  // namespace

PopupFeatureManager* PopupFeatureManager::Instance() { return Slot().Get(); }

void PopupFeatureManager::Bind(engine::Binder& binder) {
  binder.Bind("transNormalPriority", transNormalPriority);
  binder.Bind("transHighPriority", transHighPriority);
  // The kind's name is the field name in the layout and the value lands in its layout member:
  // `prfPopupMail` fills mail_.layout. A kind missing from Kinds() would keep an empty layout, and
  // PopupOf would treat it as having no template.
  for (Kind* kind : Kinds()) binder.Field(kind->name, kind->layout);
}

// The pointers lead to this object's own members, so they are good only while the registry lives.
// A new kind has to be added here as well as in the header, since both Bind and
// RefreshAfterReconnect walk this list.
std::vector<PopupFeatureManager::Kind*> PopupFeatureManager::Kinds() {
  return {&topup_,         &buy_item_confirm_, &change_avatar_, &change_name_,     &mail_,
          &help_,          &hot_event_,        &daily_,         &chat_lobby_,      &private_chat_,
          &invite_friend_, &accept_play_,      &chat_room_,     &matching_player_, &profile_,
          &lootbox_,       &first_purchase_,   &quest_,         &achivement_,      &event_,
          &season_rank_,   &welcome_,          &create_room_};
}

void PopupFeatureManager::Awake() {
  _listView.clear();
  // A registry that fails to claim the slot removes its own node, so the one already registered
  // stays in charge.
  if (!Slot().Claim(*this)) GetNode().Destroy();
}

void PopupFeatureManager::OnDestroy() { Slot().Release(*this); }

engine::Node& PopupFeatureManager::GetParentByPriority(EPopupPriority priority) {
  return priority == EPopupPriority::HIGH ? *transHighPriority : *transNormalPriority;
}

engine::Node* PopupFeatureManager::PopupOf(Kind& kind, EPopupPriority priority, bool isShow) {
  // A popup already made is returned before the priority is looked at. One created under the
  // normal layer therefore stays there, even when a later call asks for HIGH.
  if (kind.popup) return kind.popup.Get();
  auto& loader = engine::LayoutLoader::Global();
  // The unchecked kinds need a template as much as the others: without one
  // the feature is not there, and an opening says so. Hiding it has nothing
  // to hide (the pre-match room hides the matching popup, for one).
  if (kind.layout.empty() || !loader.HasLayout(kind.layout)) {
    engine::Log::Info("Lobby", "PopupFeatureManager: no popup for {}", kind.name);
    if (isShow) ShowComingSoon();
    return nullptr;
  }
  engine::Node& parent = GetParentByPriority(priority);
  engine::Node& popup = loader.Instantiate(kind.layout, parent);
  popup.SetScale(1);
  if (kind.form == Form::Full || kind.form == Form::Unlisted) popup.SetLocalPosition({0, 0});
  // The form decides the placing. Full and Unlisted are moved to the origin and fitted to the
  // layer, Unchecked is fitted but not moved here, and Bare, the matching popup, gets nothing
  // beyond the scale of 1.
  if (kind.form != Form::Bare) framework::TransformUtils::FitToParent(popup, parent);
  kind.popup = &popup;
  return &popup;
}

void PopupFeatureManager::List(engine::Node& popup) {
  // The list keeps handles beside the one in the kind. A popup without a BaseView is passed over,
  // and DisableAllView will not reach it.
  if (auto* view = Find<framework::BaseView>(&popup)) _listView.emplace_back(view);
}

// Hiding a popup that was never made still instantiates it when its template exists; its own
// operation then receives the false flag. `call` runs before this returns, which is why the
// callers' lambdas may capture their arguments by reference.
template <typename Interface>
void PopupFeatureManager::Show(Kind& kind, EPopupPriority priority, bool isShow,
                               const std::function<void(Interface&)>& call) {
  // Has to be read before PopupOf, which fills kind.popup. Read afterwards it would be true for
  // every popup returned, and no view would ever be listed.
  const bool made_before = static_cast<bool>(kind.popup);
  engine::Node* popup = PopupOf(kind, priority, isShow);
  if (!popup) return;
  auto* target = Find<Interface>(popup);
  if (!target) {
    engine::Log::Warning("Lobby", "PopupFeatureManager: {} has no show operation of its kind", kind.layout);
    return;
  }
  call(*target);
  // Listing happens once per instance, after the call. For mail_ (Full) the first request adds the
  // view and later ones do not; accept_play_, chat_room_ and matching_player_ are never added, so
  // DisableAllView leaves them alone.
  if (!made_before && (kind.form == Form::Full || kind.form == Form::Unchecked)) List(*popup);
}

void PopupFeatureManager::PopupExchange_ShowPopup(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(topup_, priority, isShow, [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupBuyItemConfirm_ShowPopup(bool isShow, const GameProtocol::SHP::ShopItem& item,
                                                        EPopupPriority priority) {
  Show<IBuyItemConfirmPopup>(buy_item_confirm_, priority, isShow, [&](IBuyItemConfirmPopup& target) {
    // The item is bound before the popup is shown, so it never opens on the previous item's data.
    // A hide request binds its item too.
    target.BindData(item);
    target.ShowPopup(isShow);
  });
}
void PopupFeatureManager::PopupChangeAvatar_ShowPopup(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(change_avatar_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupChangeName_ShowPopup(bool isShow, bool isFirstLogin, bool isFree,
                                                    EPopupPriority priority) {
  const bool made = static_cast<bool>(change_name_.popup);
  engine::Node* popup = PopupOf(change_name_, priority, isShow);
  // Find accepts a null popup, so a missing template and a missing interface both end at the check
  // below.
  auto* target = Find<IChangeNamePopup>(popup);
  if (!target) return;
  target->ShowPopup(isShow, isFirstLogin, isFree);
  // Listing and subscribing belong to the creation of the popup. Without this return, each later
  // opening would list the view again and subscribe another callback.
  if (made) return;
  List(*popup);
  // The callback holds a handle instead of a bare `this`, and tests it before use, so it does
  // nothing if the registry is gone by the time the name change succeeds.
  engine::Handle<PopupFeatureManager> self(this);
  target->SubscribeChangeNameSuccess([self] {
    if (self) self->OnChangeNameSuccess();
  });
}
void PopupFeatureManager::PopupMail_ShowPopup(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(mail_, priority, isShow, [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupHelp_ShowPopup(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(help_, priority, isShow, [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupHotEvent_ShowPopup(bool isShow, std::uint8_t typeEvent,
                                                  const std::string& imageUrl, EPopupPriority priority) {
  Show<IHotEventPopup>(hot_event_, priority, isShow,
                       [&](IHotEventPopup& target) { target.ShowPopup(isShow, typeEvent, imageUrl); });
}
void PopupFeatureManager::ShowPopup_DailyEvent(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(daily_, priority, isShow, [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupChat_ShowPopup(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(chat_lobby_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupPrivateChat_ShowPopup(bool isShow, std::int64_t playerId,
                                                     const std::string& avatar, const std::string& nickname,
                                                     std::uint8_t state, EPopupPriority priority) {
  Show<IPrivateChatPopup>(private_chat_, priority, isShow, [&](IPrivateChatPopup& target) {
    target.ShowPopup(isShow, playerId, avatar, nickname, state);
  });
}
void PopupFeatureManager::ShowPopupInviteFriend(bool /*isShow*/, EPopupPriority priority) {
  // The flag is a fixed true, so a missing template brings the coming soon notice even for a
  // caller that passed false.
  Show<IInviteFriendPopup>(invite_friend_, priority, true,
                           [&](IInviteFriendPopup& target) { target.ShowPopup(); });
}
void PopupFeatureManager::ShowPopupAcceptPlay(std::int64_t userID, std::int32_t minute, std::int32_t second,
                                              const std::string& mgs, EPopupPriority priority) {
  // This entry can only open the popup. Being Unlisted, it is not closed by DisableAllView either.
  Show<IAcceptPlayPopup>(accept_play_, priority, true,
                         [&](IAcceptPlayPopup& target) { target.ShowPopup(userID, minute, second, mgs); });
}
void PopupFeatureManager::ShowPopupChatRoom(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(chat_room_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::PopupCreateRoom_ShowPopup(bool isShow, const std::vector<std::int32_t>& blinds,
                                                    const std::vector<std::int32_t>& maxPlayers,
                                                    EPopupPriority priority) {
  Show<ICreateRoomPopup>(create_room_, priority, isShow,
                         [&](ICreateRoomPopup& target) { target.ShowPopup(isShow, blinds, maxPlayers); });
}
void PopupFeatureManager::ShowPopupMachingPlayer(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(matching_player_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::ShowPopupProfile(bool isShow, std::int64_t userID, EPopupPriority priority) {
  Show<IProfilePopup>(profile_, priority, isShow,
                      [&](IProfilePopup& target) { target.ShowPopUp(isShow, userID); });
}
void PopupFeatureManager::ShowPopup_LootBox(bool isShow, std::uint8_t lv, EPopupPriority priority) {
  Show<ILootBoxPopup>(lootbox_, priority, isShow,
                      [&](ILootBoxPopup& target) { target.OnShowPopup(isShow, lv); });
}
void PopupFeatureManager::ShowPopup_FirstPurchase(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(first_purchase_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::ShowPopup_Quest(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(quest_, priority, isShow, [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::ShowPopup_Achivement(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(achivement_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::ShowPopup_Event(bool isShow, EPopupPriority priority) {
  // The events popup is of the Unchecked form, so it is listed when made, and DisableAllView
  // closes it through its Disable, which calls ShowPopup(false).
  Show<IShowHidePopup>(event_, priority, isShow, [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}
void PopupFeatureManager::ShowPopup_SeasonRank(bool isShow, EPopupPriority priority) {
  Show<IShowHidePopup>(season_rank_, priority, isShow,
                       [&](IShowHidePopup& target) { target.ShowPopup(isShow); });
}

void PopupFeatureManager::FeatureShop_Show() {
  // The shop is a screen of the lobby's view and not a kind of this registry; without a lobby view
  // the request does nothing.
  if (auto* lobby = LobbyView::Instance()) lobby->OpenShop();
}

void PopupFeatureManager::DisableAllView() {
  // Views are disabled, not destroyed, so the kinds keep their instances for the next opening.
  // Handles that have become empty are skipped.
  for (auto& view : _listView)
    if (view) view->Disable();
}

void PopupFeatureManager::RefreshAfterReconnect() {
  // Walks the kinds and not _listView, so that Unlisted and Bare popups are reached as well. Find
  // gives nullptr both for a kind not made yet and for a popup without IReconnectRefresh, and
  // either is skipped.
  for (Kind* kind : Kinds())
    if (auto* popup = Find<IReconnectRefresh>(kind->popup.Get())) popup->RefreshAfterReconnect();
}

}  // namespace lobby
