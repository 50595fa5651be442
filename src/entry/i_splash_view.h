#pragma once
// What the splash controller asks of its view.
#include <string>

namespace entry {

class ISplashView {
 public:
  virtual ~ISplashView() = default;
  virtual void ShowErrorDialog(const std::string& errorMsg) = 0;
  // The handshake succeeded: the version rule decides between home and the update dialog.
  virtual void OnConnectedSuccess(const std::string& latestVersion, const std::string& bundleUrl) = 0;
};

}  // namespace entry
