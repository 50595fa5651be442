/*
 * Copies the balances held in UserInfo into the labels, once on enable and again at each
 * profile-changed event. OnEnable and OnDisable are a strict pair: what the first attaches to the
 * buttons and the dispatcher, the second takes off.
 */
#include "lobby/lobby_panel/header_lobby_panel.h"

#include "engine/scene/binder.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/config/client_config.h"
#include "framework/config/user_info.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/money_helper.h"
#include "framework/data/enum_define.h"
#include "framework/sound/lobby_sound_controller.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/popups/popup_feature_manager.h"

namespace lobby {

// The entries passed with true may be missing from a layout and are tested before use. The ruby
// and coin labels are required, as UpdateMoney uses them untested.
void HeaderLobbyPanel::Bind(engine::Binder& binder) {
  binder.Bind("_txtRuby", _txtRuby).Bind("_txtCoin", _txtCoin).Bind("_txtGem", _txtGem, true);
  binder.Bind("_btnBuyRuby", _btnBuyRuby, true)
      .Bind("_btnBuyCoin", _btnBuyCoin, true)
      .Bind("_btnBack", _btnBack, true);
}

void HeaderLobbyPanel::OnEnable() {
  if (_btnBuyRuby) _btnBuyRuby->AddListener([this] { OnClickBuyRuby(); });
  if (_btnBuyCoin) _btnBuyCoin->AddListener([this] { OnClickBuyCoin(); });
  if (_btnBack) _btnBack->AddListener([this] { BtnBackClicked(); });
  // The event is not heard while the panel is disabled, so the balances are refreshed here to
  // catch up.
  UpdateMoney();
  ticket_ = framework::EventDispatcher::Instance().RegisterListener(
      framework::EventID::EVENT_CHANGE_PROFILE_DATA, *this, [this](const std::any&) { UpdateMoney(); });
}

void HeaderLobbyPanel::OnDisable() {
  // The listeners capture this and are added at each enable; left in place, one click would run
  // its handler twice after the next enable.
  for (engine::Button* button : {_btnBuyRuby.Get(), _btnBuyCoin.Get(), _btnBack.Get()})
    if (button) button->RemoveAllListeners();
  if (auto* bus = framework::EventDispatcher::Existing(); bus && ticket_ >= 0)
    bus->RemoveListener(framework::EventID::EVENT_CHANGE_PROFILE_DATA, ticket_);
  // A ticket of -1 means not registered, so a second disable removes nothing.
  ticket_ = -1;
}

void HeaderLobbyPanel::UpdateMoney() {
  using User = framework::ClientConfig::UserInfo;
  using framework::MoneyHelper;
  _txtRuby->SetText(MoneyHelper::FormatAbsoluteWithoutUnit(User::RUBY()));
  _txtCoin->SetText(MoneyHelper::FormatAbsoluteWithoutUnit(User::COIN()));
  if (_txtGem) _txtGem->SetText(MoneyHelper::FormatAbsoluteWithoutUnit(User::GEM()));
}

void HeaderLobbyPanel::OnClickBuyRuby() {
  if (auto* popups = PopupFeatureManager::Instance())
    popups->PopupExchange_ShowPopup(true, PopupFeatureManager::EPopupPriority::HIGH);
}

void HeaderLobbyPanel::BtnBackClicked() {
  // The two singletons are tested apart: the closing sound plays even when there is no screen
  // manager to go back with.
  if (auto* manager = framework::UIScreenManager::Instance()) manager->GoBackScreen();
  if (auto* sound = Ravok::Controller::LobbySoundController::Instance())
    sound->PlaySound(Ravok::Controller::EnumDefine::LobbySound::UI_CLOSE_HEAVY);
}

}  // namespace lobby
