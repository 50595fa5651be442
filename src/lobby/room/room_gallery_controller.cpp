/*
 * Runs a chain of asynchronous steps that ends in the room screen. Queue connects if needed and
 * leads to SignIn, where the handshake's answer sends the login and the login's answer fills the
 * shared user info and sends the matching request. The room opens later, on a game-state push, so
 * the push handler has to be registered by then. The flag wanted_ joins the two halves of
 * connecting: Queue sets it, and HandleNetworkReady goes on only when it is set.
 */
#include "lobby/room/room_gallery_controller.h"

#include <vector>

#include "engine/services/preferences.h"
#include "framework/config/client_config.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/handshake.h"
#include "framework/config/server_config.h"
#include "framework/config/user_info.h"
#include "framework/core/typed_request.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/room/room_gallery_view.h"
#include "network/client/network.h"
#include "network/client/push_manager.h"
#include "network/wire/custom_type_registry.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/common/catalogue.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/udt/udt_messages.h"

namespace lobby {
namespace {

using namespace GameProtocol;
using Self = RoomGalleryController;
using User = framework::ClientConfig::UserInfo;

// One against three: the mode of four seats, filled by computer players.
constexpr std::uint8_t kJoinMode = 0, kPlayers = 4;
constexpr std::int32_t kMapOneAgainstThree = 0;

}  // namespace

RoomGalleryController::RoomGalleryController(RoomGalleryView* view) : ScreenController(*view), view_(view) {}

void RoomGalleryController::RegisterPushHandlers() {
  ScreenController::RegisterPushHandlers();
  // Two registrations work together: this one says what to run for the code, the next has the push
  // manager deliver it to this object. shared_from_this needs a controller already held by a
  // shared_ptr, so this cannot run from the constructor.
  RegisterEventHandlePush(kGameStatePush, [this](wire::Table data) { return OnGameState(std::move(data)); });
  Network::PushManager::Instance().RegisterPushHandler(
      kGameStatePush, std::static_pointer_cast<framework::IPushHandler>(shared_from_this()));
}

void RoomGalleryController::UnregisterPushHandlers() {
  ScreenController::UnregisterPushHandlers();
  Network::PushManager::Instance().UnRegisterPushHandler(kGameStatePush, this);
  UnRegisterEventHandlePush(kGameStatePush);
}

void RoomGalleryController::Queue() {
  // Set before StartNetwork, so that the ready signal finds it. It stays set, so a later ready
  // signal signs in and queues again.
  wanted_ = true;
  protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
  view_->ShowStatus("@GALLERY_CONNECTING");
  if (Network::Network::IsNetworkReady()) return SignIn();
  // Host and port are filled as a pair, and only when the host is empty; a host chosen earlier
  // keeps its own port.
  if (framework::ServerConfig::HOST_DEFAULT.empty()) {
    const auto& deployment = framework::DeploymentSettings::Game();
    framework::ServerConfig::HOST_DEFAULT = deployment.MasterHost();
    framework::ServerConfig::PORT_DEFAULT = deployment.MasterPort();
  }
  Network::Network::StartNetwork();
}

void RoomGalleryController::HandleNetworkReady(const std::any& message) {
  ScreenController::HandleNetworkReady(message);
  if (wanted_) SignIn();
}

void RoomGalleryController::SignIn() {
  framework::SendRequest<UDT::UDT0_Response>(
      *this, framework::HandshakeRequest(),
      {.on_success =
           [](Self& self, const UDT::UDT0_Response& answer, const UDT::UDT0_Request&) {
             framework::StoreServerSettings(answer, false);
             ATH::ATH0_Request login;
             login.Username = User::UNAME();
             login.Password = User::PASSWORD();
             framework::SendRequest<ATH::ATH0_Response>(
                 self, login,
                 {.on_success =
                      [](Self& signed_in, const ATH::ATH0_Response& account, const ATH::ATH0_Request&) {
                        // Stored before queueing, since room rows compare USER_ID with each
                        // player's id to mark the local one.
                        User::SetUSER_ID(account.UserId);
                        User::SetCURRENT_CHARACTER(account.Character);
                        User::SetCURRENT_SKIN(account.CosmeticId);
                        User::SetCOIN(account.Coin);
                        User::SetRUBY(account.Ruby);
                        signed_in.view_->ShowStatus(account.Nickname.value_or(""));
                        signed_in.SendQueue();
                      },
                  .server_text = framework::ServerText::Always});
           },
       .server_text = framework::ServerText::Always});
}

void RoomGalleryController::SendQueue() {
  // The map the room will show, as a mode button stores it.
  engine::Preferences::Player().SetInt("MapID", kMapOneAgainstThree);
  SBI::SBI4_Matching_Request request;
  request.JoinMode = kJoinMode;
  request.MaxPlayer = kPlayers;
  request.TeamId = 0;
  // No callbacks are given: success shows up as the game-state push, not in this answer.
  framework::SendRequest<SBI::SBI4_Matching_Response>(*this, request, {});
}

engine::Routine RoomGalleryController::OnGameState(wire::Table data) {
  const SBI::SBI4GameStatePush push(data);
  // States 1 and 2 both open the room; other states are ignored. A TimePrepare of 30 becomes
  // data[0], the seconds the room counts down from.
  if (push.GameState == 1 || push.GameState == 2) {
    if (auto* screens = framework::UIScreenManager::Instance())
      screens->ShowScreen(framework::EScreenName::INROOM_WAITING_PANEL,
                          std::vector<std::any>{push.TimePrepare});
  }
  // Nothing is awaited; this makes the function the coroutine its return type calls for.
  co_return;
}

}  // namespace lobby
