#pragma once
// The connection overlays of a scene view, driven by ScreenController from
// the network's broadcasts.
#include <string>

namespace framework {

class ISceneView {
 public:
  virtual ~ISceneView() = default;
  // The login screen, with the server's text (empty for none).
  virtual void ShowLogin(const std::string& message) = 0;
  virtual void OnReconnected() = 0;
  virtual void HideReconnecting() = 0;
  virtual void OpenReconnecting() = 0;
  virtual void OpenRetryPopup() = 0;
  virtual void OpenLoadingProgress() = 0;
  virtual void HideLoadingProgress() = 0;
};

}  // namespace framework
