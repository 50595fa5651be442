/*
 * Hands the engine's registry the lobby's component types, from the feature popups and the main
 * screens to the mail, matching, room and invite views. Each Add takes its type as a template
 * argument, so the header that defines the class has to be included above. A new component
 * therefore needs two entries here, its include and its Add.
 */
#include "lobby/register_lobby.h"

#include "engine/scene/component_registry.h"
#include "lobby/invite/accept_play_view.h"
#include "lobby/invite/invite_friend_item.h"
#include "lobby/invite/invite_friend_view.h"
#include "lobby/invite/popup_create_room_script.h"
#include "lobby/invite/popup_invite.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/lobby_panel/event_banner_lobby.h"
#include "lobby/lobby_panel/header_lobby_panel.h"
#include "lobby/lobby_panel/lobby_view.h"
#include "lobby/lobby_panel/main_lobby_screen.h"
#include "lobby/lobby_panel/scroll_message_text.h"
#include "lobby/lobby_panel/ui_lobby_view.h"
#include "lobby/matching/matching_panel_view.h"
#include "lobby/popups/daily_item_view.h"
#include "lobby/popups/gift_item_view.h"
#include "lobby/popups/item_mua_ban.h"
#include "lobby/popups/item_nap_tich_luy.h"
#include "lobby/popups/mail_detail_view.h"
#include "lobby/popups/mail_item_view.h"
#include "lobby/popups/popup_event_view.h"
#include "lobby/popups/popup_feature_manager.h"
#include "lobby/popups/popup_gallery_view.h"
#include "lobby/popups/popup_help_script.h"
#include "lobby/popups/popup_hot_event_script.h"
#include "lobby/popups/popup_mail_script.h"
#include "lobby/popups/popup_welcome_script.h"
#include "lobby/room/in_room_panel_view.h"
#include "lobby/room/item_hero.h"
#include "lobby/room/item_player.h"
#include "lobby/room/player_in_room.h"
#include "lobby/room/room_gallery_view.h"
#include "lobby/room/uic_button.h"

namespace lobby {

void RegisterLobby(engine::LayoutLoader& /*loader*/, engine::ComponentRegistry& registry) {
  registry.Add<PopupFeatureManager>();
  registry.Add<LobbyView>();
  registry.Add<UILobbyView>();
  registry.Add<MainLobbyScreen>();
  registry.Add<ScrollMessageText>();
  registry.Add<CharacterLobbyShow>();
  registry.Add<EventBannerLobby>();
  registry.Add<HeaderLobbyPanel>();
  registry.Add<MatchingPanelView>();
  registry.Add<GiftItemView>();
  registry.Add<DailyItemView>();
  // The mailbox is registered as three separate types: PopupMailScript holds handles to its
  // MailItemView rows and to its MailDetailView pane.
  registry.Add<MailItemView>();
  registry.Add<MailDetailView>();
  registry.Add<PopupMailScript>();
  registry.Add<PopupWelcomeScript>();
  registry.Add<PopupHelpScript>();
  registry.Add<PopupHotEventScript>();
  registry.Add<ItemNapTichLuy>();
  registry.Add<ItemMuaBan>();
  registry.Add<PopupEventView>();
  registry.Add<PopupGalleryView>();
  // The pre-match room with its parts. InRoomPanelView looks up ItemPlayer and ItemHero on its
  // nodes by component type and binds three UICButton parts for the skills.
  registry.Add<InRoomPanelView>();
  registry.Add<ItemPlayer>();
  registry.Add<ItemHero>();
  registry.Add<UICButton>();
  registry.Add<PlayerInRoom>();
  registry.Add<RoomGalleryView>();
  registry.Add<InviteFriendView>();
  registry.Add<InviteFriendItem>();
  registry.Add<PopupInvite>();
  registry.Add<AcceptPlayView>();
  registry.Add<PopupCreateRoomScript>();
}

}  // namespace lobby
