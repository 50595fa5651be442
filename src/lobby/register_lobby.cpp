#include "lobby/register_lobby.h"

#include "engine/scene/component_registry.h"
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

namespace lobby {

void RegisterLobby(engine::LayoutLoader& /*loader*/, engine::ComponentRegistry& registry) {
  registry.Add<PopupFeatureManager>();
  registry.Add<GiftItemView>();
  registry.Add<DailyItemView>();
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
}

}  // namespace lobby
