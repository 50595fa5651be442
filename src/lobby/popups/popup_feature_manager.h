#pragma once
// The lobby's popup registry: one template a popup kind, each popup made the
// first time it is asked for, kept, and afterwards only shown or hidden. The
// registry hands the caller's arguments to the popup's own show operation
// (lobby_popups.h) and knows nothing of its content.
//
// Templates are layout files named by the registry's element in the lobby
// scene (`prfPopupMail="ui/popup_mail.xml"`); a kind without a template, or
// whose file is not there, says "Coming Soon !" instead. The registry and its
// popups belong to the lobby scene and end with it, so no popup outlives the
// lobby over the match or the home screen.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"

namespace engine {
class Node;
}
namespace framework {
class BaseView;
}
namespace GameProtocol::SHP {
struct ShopItem;
}

namespace lobby {

class PopupFeatureManager : public engine::Component {
 public:
  QC_COMPONENT(PopupFeatureManager)
  enum class EPopupPriority : std::uint8_t { NORMAL = 1, HIGH = 2 };

  // The registered registry, or nullptr.
  static PopupFeatureManager* Instance();

  void PopupExchange_ShowPopup(bool isShow, EPopupPriority priority);
  void PopupBuyItemConfirm_ShowPopup(bool isShow, const GameProtocol::SHP::ShopItem& item,
                                     EPopupPriority priority);
  void PopupChangeAvatar_ShowPopup(bool isShow, EPopupPriority priority);
  void PopupChangeName_ShowPopup(bool isShow, bool isFirstLogin, bool isFree, EPopupPriority priority);
  void PopupMail_ShowPopup(bool isShow, EPopupPriority priority);
  void PopupHelp_ShowPopup(bool isShow, EPopupPriority priority);
  void PopupHotEvent_ShowPopup(bool isShow, std::uint8_t typeEvent, const std::string& imageUrl,
                               EPopupPriority priority);
  void ShowPopup_DailyEvent(bool isShow, EPopupPriority priority);
  void PopupChat_ShowPopup(bool isShow, EPopupPriority priority);
  void PopupPrivateChat_ShowPopup(bool isShow, std::int64_t playerId, const std::string& avatar,
                                  const std::string& nickname, std::uint8_t state, EPopupPriority priority);
  // `isShow` is not passed on: the invitation list always opens.
  void ShowPopupInviteFriend(bool isShow, EPopupPriority priority);
  void ShowPopupAcceptPlay(std::int64_t userID, std::int32_t minute, std::int32_t second,
                           const std::string& mgs, EPopupPriority priority);
  void ShowPopupChatRoom(bool isShow, EPopupPriority priority);
  // No lobby control opens it: whoever does passes the stakes and counts to offer.
  void PopupCreateRoom_ShowPopup(bool isShow, const std::vector<std::int32_t>& blinds,
                                 const std::vector<std::int32_t>& maxPlayers, EPopupPriority priority);
  void ShowPopupMachingPlayer(bool isShow, EPopupPriority priority);
  void ShowPopupProfile(bool isShow, std::int64_t userID, EPopupPriority priority);
  void ShowPopup_LootBox(bool isShow, std::uint8_t lv, EPopupPriority priority);
  void ShowPopup_FirstPurchase(bool isShow, EPopupPriority priority);
  void ShowPopup_Quest(bool isShow, EPopupPriority priority);
  void ShowPopup_Achivement(bool isShow, EPopupPriority priority);
  void ShowPopup_Event(bool isShow, EPopupPriority priority);
  void ShowPopup_SeasonRank(bool isShow, EPopupPriority priority);

  // The layer parent for a priority: the high layer for HIGH, else the normal one.
  engine::Node& GetParentByPriority(EPopupPriority priority);
  // Opens the shop screen through the lobby's view.
  void FeatureShop_Show();
  // The disable operation of every listed popup view, in order of creation.
  void DisableAllView();
  // The lobby signed in again on a new connection: each popup made so far
  // that shows server data asks for it again when open (IReconnectRefresh).
  void RefreshAfterReconnect();
  void ShowWelcome() {}
  void OnChangeNameSuccess() {}

  void Bind(engine::Binder& binder) override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // How a kind's popup is made (the registry's four forms).
  enum class Form : std::uint8_t { Full, Unlisted, Bare, Unchecked };
  struct Kind {
    std::string name;    // the template field
    std::string layout;  // the template file, or empty
    Form form = Form::Full;
    engine::Handle<engine::Node> popup;  // the instance, once made
  };

  // The kind's popup, made on first use under the priority's layer; nullptr
  // when it has no template (an opening then shows "Coming Soon !").
  engine::Node* PopupOf(Kind& kind, EPopupPriority priority, bool isShow);
  // Every kind, in the order of the fields below.
  std::vector<Kind*> Kinds();
  void List(engine::Node& popup);
  // Makes or finds the kind's popup, calls `call` on it, and lists its view
  // when it was made now (the full and unchecked forms).
  template <typename Interface>
  void Show(Kind& kind, EPopupPriority priority, bool isShow, const std::function<void(Interface&)>& call);

  Kind topup_{"_prfTopup"}, buy_item_confirm_{"prfBuyItemConfirm"}, change_avatar_{"prfChangeAvatar"},
      change_name_{"prfChangeName"}, mail_{"prfPopupMail"}, help_{"prfHelp"}, hot_event_{"prfHotEvent"},
      daily_{"prfPopupDaily"}, chat_lobby_{"prfPopupChat"}, private_chat_{"prfPrivateChat"},
      invite_friend_{"prfInviteFriend"}, accept_play_{"prfAcceptFriend", {}, Form::Unlisted},
      chat_room_{"prfChatRoom", {}, Form::Unlisted}, matching_player_{"prfMatchingPlayer", {}, Form::Bare},
      profile_{"prfProfile", {}, Form::Unchecked}, lootbox_{"prfPopupLootBox", {}, Form::Unchecked},
      first_purchase_{"_prfFirstPurchase", {}, Form::Unchecked}, quest_{"_prfQuest", {}, Form::Unchecked},
      achivement_{"_prfAchivement", {}, Form::Unchecked}, event_{"_prfEvent", {}, Form::Unchecked},
      season_rank_{"_prfSeasonRank", {}, Form::Unchecked}, welcome_{"prfWelcome"},
      create_room_{"prfCreateRoom"};

  engine::Handle<engine::Node> transNormalPriority;
  engine::Handle<engine::Node> transHighPriority;
  std::vector<engine::Handle<framework::BaseView>> _listView;
};

}  // namespace lobby
