#pragma once
// What the settings panels ask of the screens and services outside this
// floor: the lobby and match views (which the features above fill in), the
// sound manager and the avatar loader. The application fills these in once at
// start; a test fills in its fakes and calls Reset() when done. A hook left
// empty stands for a screen that is not live (the lobby panel opened outside
// the lobby): its call is logged as a warning and does nothing else.
// The one-button dialog is FrameworkHooks::show_dialog. Main thread only.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Image;
}

namespace framework {

struct SettingHooks {
  // The sound manager's volumes, 0 silent to 1 full; it stores them under
  // "VolumSound" and "VolumMusic".
  std::function<void(float volume)> set_volum_sound;
  std::function<void(float volume)> set_volum_music;
  // Fills `image` with the avatar of `avatar` (a picture number or address).
  std::function<void(engine::Image& image, const std::string& avatar)> load_avatar;
  // The match view: leaves the match for the lobby.
  std::function<void()> go_to_lobby;
  // The lobby view: logout (request, cleared profile, home scene, social
  // logout), and the language change with its confirmation.
  std::function<void()> request_logout;
  std::function<void(const std::string& lang)> request_change_language;
  // The lobby's play panel: sends the invitation settings to the server.
  std::function<void(bool lock_all, bool lock_friend)> request_lock_invite;

  static SettingHooks& Current();
  // Empties every hook.
  static void Reset();

  // Runs `hook` with `arguments` when it is set, else logs that `what` has
  // no live screen to go to. A copy runs, so that the hook may be replaced
  // while it runs.
  template <typename Hook, typename... Arguments>
  static void Call(const Hook& hook, std::string_view what, Arguments&&... arguments) {
    auto call = hook;
    if (call) {
      call(std::forward<Arguments>(arguments)...);
    } else {
      Missing(what);
    }
  }

 private:
  static void Missing(std::string_view what);
};

}  // namespace framework
