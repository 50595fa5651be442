#pragma once
// The popup gallery's sign-in: once the connection is ready, the account the
// profile holds signs in, or else a guest account (quick play, or a fixed
// gallery account on a server without it),
// and the lobby's unread counters and welcome line are fetched, as the lobby
// would on its start.
#include <string>

#include "framework/core/screen_controller.h"

namespace lobby {

class PopupGalleryView;

class PopupGalleryController : public framework::ScreenController {
 public:
  explicit PopupGalleryController(PopupGalleryView* view);

  // Connects, then signs in when ready.
  void SignIn();

 protected:
  void HandleNetworkReady(const std::any& message) override;

 private:
  void Handshake();
  // The account this profile signed in with, or else a guest of this device.
  void SignInStoredOrGuest();
  void QuickPlay();
  void Register();
  void Login(const std::string& username, const std::string& password);
  void FetchCounters();

  PopupGalleryView* view_;
  bool wanted_ = false;
};

}  // namespace lobby
