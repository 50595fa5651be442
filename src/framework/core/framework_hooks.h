#pragma once
// What the configuration and the view helpers call of the floors above them:
// the UI event bus, the dialog service, the lobby's announcement ticker, the
// scene change and the Android plug-in bridge. The application fills these in
// once at start; a test fills in its fakes and calls Reset() when done.
// A hook left empty does nothing (a bridge call reports "not available").
// Main thread only.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

// The UI events the configuration posts; the application maps them onto the
// UI event bus's own identifiers.
enum class UiEvent { ChangeLanguage, ChangeProfileData };

struct FrameworkHooks {
  // Posts `event` on the UI event bus, without a parameter.
  std::function<void(UiEvent event)> post_ui_event;
  // The one-button dialog with its default title and button, showing
  // `message`; `on_ok` (may be empty) runs when OK is pressed.
  std::function<void(const std::string& message, std::function<void()> on_ok)> show_dialog;
  // Replaces the lobby ticker's messages; false when no ticker is live.
  std::function<bool(const std::vector<std::string>& messages)> show_ticker_messages;
  // Loads the scene `name` at once, without the loading screen.
  std::function<void(const std::string& name)> load_scene;
  // The text returned by the static method `method` of the Android plug-in
  // class `class_name`, given the current activity; nothing when the class or
  // method is missing.
  std::function<std::optional<std::string>(std::string_view class_name, std::string_view method)> call_plugin;
  // Ends the application at once.
  std::function<void()> quit;

  static FrameworkHooks& Current();
  // Empties every hook.
  static void Reset();

  // Posts through the hook when it is set.
  static void PostUiEvent(UiEvent event);
};

}  // namespace framework
