#pragma once
// The splash screen's controller: it opens the connection to the master
// server and runs the version handshake on every Ready, storing the
// server's settings before the view decides where to go.
#include <cstdint>
#include <string>

#include "framework/core/screen_controller.h"

namespace entry {

class ISplashView;
class SplashView;

class SplashController : public framework::ScreenController {
 public:
  explicit SplashController(SplashView* view);

  // Makes (ip, port) the default master server, then starts the network, or
  // stops it when connected so that it reconnects there.
  void StartConnectMasterServer(const std::string& ip, std::int32_t port);

 protected:
  void HandleNetworkConnecting(const std::any& message) override;
  void HandleNetworkReady(const std::any& message) override;
  void HandleNetworkDisconnect(const std::any& message) override;
  void HandleNetworkReconnected(const std::any& message) override;
  void HandleNetworkDeath(const std::any& message) override;

 private:
  void SendHandshake();
  ISplashView& Splash() const;

  framework::InterfaceHandle<ISplashView> splash_;
};

}  // namespace entry
