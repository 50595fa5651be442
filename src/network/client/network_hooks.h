#pragma once
// What the network client asks of the screens above it when a connection is
// lost: the loading overlay, the scene loader and the notification. The
// one-button dialog and the direct scene load are FrameworkHooks'. The
// application fills these in at start; an empty hook logs a warning and does
// nothing. Main thread only.
#include <functional>
#include <string>

namespace Network {

struct NetworkHooks {
  // Shows or hides the loading overlay.
  std::function<void(bool show)> show_loading;
  // Opens the scene `name` behind the loading screen.
  std::function<void(const std::string& name)> open_scene_loader;
  // A short notification with the server's text.
  std::function<void(const std::string& message)> show_notification;

  static NetworkHooks& Current();
  static void Reset();
};

}  // namespace Network
