/*
 * Signs the popup gallery in to the server without the game's splash and login screens. SignIn
 * brings up the network if needed, and from there each step starts from the answer to the one
 * before: handshake, choice of account, login, counters. The account is the stored one, else one
 * given by quick play, else the gallery's own, which is registered first. The view is told only
 * the status texts; balances, settings and counters go to the framework's shared state.
 */
#include "lobby/popups/popup_gallery_controller.h"

#include "framework/config/client_config.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/handshake.h"
#include "framework/config/runtime_cached_data.h"
#include "framework/config/server_config.h"
#include "framework/config/user_info.h"
#include "framework/core/balance_update.h"
#include "framework/core/typed_request.h"
#include "lobby/popups/popup_gallery_view.h"
#include "network/client/network.h"
#include "network/wire/custom_type_registry.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/common/catalogue.h"
#include "protocol/udt/udt_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol::ATH;
using GameProtocol::UDT::UDT0_Request;
using GameProtocol::UDT::UDT0_Response;

// The gallery's own account on a server without quick play.
constexpr const char* kGalleryUser = "gallery_guest";
constexpr const char* kGalleryPassword = "gallery-guest-1";

}  // namespace

// The view must not be null, since it is dereferenced for the base class here, and it must outlive
// the controller's use of view_.
PopupGalleryController::PopupGalleryController(PopupGalleryView* view)
    : ScreenController(*view), view_(view) {}

void PopupGalleryController::SignIn() {
  // Set before the network is started, because HandleNetworkReady goes on to the handshake only
  // when it is true. No method below clears it, so a later ready message runs the sign-in again.
  wanted_ = true;
  // The records of the answers, as the splash registers them in the game.
  protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
  // This status stands until Login's answer replaces it with the nickname or the error; the steps
  // between set none.
  view_->ShowStatus("@GALLERY_CONNECTING");
  // With the network already up there is no ready message to wait for, so the handshake is sent at
  // once.
  if (Network::Network::IsNetworkReady())
    Handshake();
  else {
    // The splash's part in the game: the master server of the deployment.
    if (framework::ServerConfig::HOST_DEFAULT.empty()) {
      // Host and port are taken together and before StartNetwork. A host that is already set is
      // kept, along with its port.
      const auto& deployment = framework::DeploymentSettings::Game();
      framework::ServerConfig::HOST_DEFAULT = deployment.MasterHost();
      framework::ServerConfig::PORT_DEFAULT = deployment.MasterPort();
    }
    Network::Network::StartNetwork();
  }
}

void PopupGalleryController::HandleNetworkReady(const std::any& message) {
  ScreenController::HandleNetworkReady(message);
  // A ready message that comes before SignIn was asked for reaches the base class but starts no
  // handshake.
  if (wanted_) Handshake();
}

void PopupGalleryController::Handshake() {
  // The server's settings, as the game's screens keep them: the rename price among them.
  framework::SendRequest<UDT0_Response>(
      *this, framework::HandshakeRequest(),
      {.on_success =
           [](PopupGalleryController& self, const UDT0_Response& answer, const UDT0_Request&) {
             // The settings are stored before the sign-in goes on. There is no error handler in
             // this request, so the account steps follow a successful answer only.
             framework::StoreServerSettings(answer, false);
             self.SignInStoredOrGuest();
           },
       .server_text = framework::ServerText::Always});
}

void PopupGalleryController::SignInStoredOrGuest() {
  // A player this profile signed in before (a script's own account) plays
  // as itself, so that another player sees its name.
  const std::string username = framework::ClientConfig::UserInfo::UNAME();
  const std::string password = framework::ClientConfig::UserInfo::PASSWORD();
  // Both parts are needed: a stored name without its password goes to quick play instead.
  if (!username.empty() && !password.empty()) return Login(username, password);
  QuickPlay();
}

void PopupGalleryController::QuickPlay() {
  framework::SendRequest<ATH5_TryUser_Response>(
      *this, ATH5_TryUser_Request(),
      {.on_success =
           [](PopupGalleryController& self, const ATH5_TryUser_Response& answer,
              const ATH5_TryUser_Request&) {
             // Quick play only hands out an account; the session itself still comes from Login. If
             // the server refuses, the error handler falls back to Register.
             self.Login(answer.Username.value_or(""), answer.Password.value_or(""));
           },
       .on_error = [](PopupGalleryController& self, const ATH5_TryUser_Response&,
                      const ATH5_TryUser_Request&) { self.Register(); },
       .server_text = framework::ServerText::Never});
}

// Both outcomes lead to the same Login, so the first run creates the account and later runs reuse
// it. If registering failed for another reason, Login's own error shows it.
void PopupGalleryController::Register() {
  ATH1_Request request;
  request.Username = kGalleryUser;
  request.Password = kGalleryPassword;
  request.Nickname = "Gallery";
  // Taken already is as good as made.
  framework::SendRequest<ATH1_Response>(
      *this, request,
      {.on_success = [](PopupGalleryController& self, const ATH1_Response&,
                        const ATH1_Request&) { self.Login(kGalleryUser, kGalleryPassword); },
       .on_error = [](PopupGalleryController& self, const ATH1_Response&,
                      const ATH1_Request&) { self.Login(kGalleryUser, kGalleryPassword); },
       .server_text = framework::ServerText::Never});
}

void PopupGalleryController::Login(const std::string& username, const std::string& password) {
  ATH0_Request request;
  request.Username = username;
  request.Password = password;
  framework::SendRequest<ATH0_Response>(
      *this, request,
      {.on_success =
           [](PopupGalleryController& self, const ATH0_Response& answer, const ATH0_Request&) {
             // The balances are applied before the nickname is shown and the counters are asked
             // for.
             framework::BalanceUpdate{.coin = answer.Coin, .ruby = answer.Ruby}.Apply();
             self.view_->ShowStatus(answer.Nickname.value_or(""));
             self.FetchCounters();
           },
       .on_error = [](PopupGalleryController& self, const ATH0_Response& answer,
                      const ATH0_Request&) { self.view_->ShowStatus(answer.ErrorMsg.value_or("")); },
       .server_text = framework::ServerText::Never});
}

void PopupGalleryController::FetchCounters() {
  framework::SendRequest<ATH9_Response>(
      *this, ATH9_Request(),
      {.on_success = [](PopupGalleryController&, const ATH9_Response& answer, const ATH9_Request&) {
        // The last step writes to static fields and leaves the view alone. Without a successful
        // answer they keep their earlier values; an answer without a message sets the welcome text
        // to empty.
        framework::RuntimeCachedData::UnReadNumberAnnounceSystem = answer.UnReadNumberAnnounceSystem;
        framework::RuntimeCachedData::UnReadNumberAnnouncePerson = answer.UnReadNumberAnnouncePerson;
        framework::RuntimeCachedData::EventTaskCanExchange = answer.EventTaskCanExchange;
        framework::RuntimeCachedData::WelcomeMessage = answer.Message.value_or("");
      }});
}

}  // namespace lobby
