#pragma once
// Fills picture displays: pictures downloaded from web addresses (banners,
// avatars given as addresses), built-in avatars by number and rank icons by
// rank. Each address is fetched at most once a run, whichever display form
// asked first, and every display that asked is filled from the one picture
// by a small waiting routine that looks every 0.1 s. Only http and https
// addresses are fetched; a failed download, or bytes that are not a
// picture, is logged once, and every display waiting for that address, now
// or later, stays as it was and hears no callback. Nothing is evicted.
//
// The waiting routines run on the routine host (SetRoutineHost: the
// persistent routine host of the game); unset, on a persistent node of their
// own. Main thread only.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

namespace Vantor::Utilities {

class ImageUtilities {
 public:
  using Callback = std::function<void()>;
  using RoutineHost = std::function<void(engine::Routine)>;

  // An empty address does nothing and runs no callback.
  static void LoadImage(engine::Handle<engine::Image> display, const std::string& url,
                        Callback callback = {});
  // The address must not be empty (std::invalid_argument).
  static void LoadImage(engine::Handle<engine::RawImage> display, const std::string& url,
                        Callback callback = {});
  // A whole number (blanks and a sign allowed) is a built-in avatar, set at
  // once with the callback after it; a number without a picture, or outside
  // 0-255, leaves no picture. Any other text is an address.
  static void LoadAvatar(engine::Handle<engine::Image> display, const std::string& avatar,
                         Callback callback = {});
  // The icon of tier rank / 3; a tier without one leaves no picture.
  static void LoadRankIcon(const engine::Handle<engine::Image>& display, uint8_t rank,
                           const Callback& callback = {});

  // The profile picture of the social user of the client configuration
  // (UserInfo::FACEBOOK_ID) on the social service's graph host; empty while
  // no host is set (a deployment without the service).
  static std::string GetFacebookAvatarUrl();
  // "https://host" without a trailing slash; the game sets it from the
  // deployment settings at start.
  static inline std::string SocialGraphHost;

  static void SetRoutineHost(RoutineHost host);
  // Forgets every address (when the renderer that holds the pictures is replaced).
  static void Reset();
  // Whether a download of the address has been started this run.
  static bool Requested(std::string_view url);
};

}  // namespace Vantor::Utilities
