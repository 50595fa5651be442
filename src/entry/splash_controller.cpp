/*
 * Connects the splash screen to the network: StartConnectMasterServer sets the address, the
 * network's Ready event sends the handshake, and the answer goes to the view through ISplashView.
 * The base class handles each network event first; only Ready adds a request of its own. The view
 * therefore hears of success or failure through OnConnectedSuccess or ShowErrorDialog.
 */
#include "entry/splash_controller.h"

#include "entry/i_splash_view.h"
#include "entry/splash_view.h"
#include "framework/config/handshake.h"
#include "framework/config/server_config.h"
#include "framework/config/server_data_config.h"
#include "framework/core/debug_logger.h"
#include "framework/core/typed_request.h"
#include "network/client/network.h"
#include "protocol/udt/udt_messages.h"

namespace entry {
namespace {

constexpr std::string_view kTag = "SplashController";

void Trace(std::string_view text) { framework::DebugLogger::Log(kTag, text); }

}  // namespace

// The view is dereferenced for the base class, so it must not be null. The same object is kept a
// second time as the interface the answers are sent to.
SplashController::SplashController(SplashView* view)
    : framework::ScreenController(*view), splash_(static_cast<ISplashView*>(view)) {}

ISplashView& SplashController::Splash() const { return *splash_; }

void SplashController::StartConnectMasterServer(const std::string& ip, std::int32_t port) {
  // The address is stored before the network is touched, so that the connection made next finds
  // the new one.
  framework::ServerConfig::HOST_DEFAULT = ip;
  framework::ServerConfig::PORT_DEFAULT = port;
  if (Network::Network::IsNetworkConnected()) {
    Trace("SWITCH SERVER");
    // Only the stop is requested here; the new connection follows from it, and its Ready event
    // brings the handshake.
    Network::Network::StopNetwork();
  } else {
    Trace("START SERVER");
    Network::Network::StartNetwork();
  }
}

void SplashController::HandleNetworkConnecting(const std::any& message) {
  framework::ScreenController::HandleNetworkConnecting(message);
}

void SplashController::HandleNetworkReady(const std::any& message) {
  framework::ScreenController::HandleNetworkReady(message);
  Trace("SPLASHCONTROLLER HandleNetworkReady, NO RECONNECT, CONNECT TO MASTER SERVER");
  SendHandshake();
}

void SplashController::HandleNetworkDisconnect(const std::any& message) {
  framework::ScreenController::HandleNetworkDisconnect(message);
}

void SplashController::HandleNetworkReconnected(const std::any& message) {
  framework::ScreenController::HandleNetworkReconnected(message);
  Trace("HandleNetworkReconnected HandleNetworkReconnected");
}

void SplashController::HandleNetworkDeath(const std::any& message) {
  framework::ScreenController::HandleNetworkDeath(message);
}

void SplashController::SendHandshake() {
  using GameProtocol::UDT::UDT0_Request;
  using GameProtocol::UDT::UDT0_Response;
  // The handlers capture nothing and reach the controller through the self they are given.
  framework::SendRequest<UDT0_Response>(
      *this, framework::HandshakeRequest(),
      {.on_success =
           [](SplashController& self, const UDT0_Response& answer, const UDT0_Request&) {
             // Must come before the call to the view, which is passed LatestVersion and BundleUrl
             // from the settings stored here.
             framework::StoreServerSettings(answer, true);
             Trace("SPLASH CONNECT APP GAME");
             self.Splash().OnConnectedSuccess(framework::ServerDataConfig::LatestVersion,
                                              framework::ServerDataConfig::BundleUrl);
           },
       .on_error = [](SplashController& self, const UDT0_Response& answer,
                      const UDT0_Request&) { self.Splash().ShowErrorDialog(answer.ErrorMsg.value_or("")); },
       .server_text = framework::ServerText::Never});
}

}  // namespace entry
