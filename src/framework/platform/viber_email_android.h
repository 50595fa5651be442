#pragma once
// The game's own Android plug-in ("com.halvik.plugin.HelpPlugin") and the
// Wi-Fi service, through AndroidBridge::Current(): open the messenger on a
// number, a system toast, whether an app is installed, an app's store page,
// an e-mail to an address (with a notice when no e-mail app exists), the
// mobile cell identifiers and the Wi-Fi MAC address. When the bridge fails
// while it wakes (always on a desktop) one warning says why, and the
// operations give their empty results: nothing, false or empty text.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"
#include "engine/services/subscription.h"
#include "framework/platform/android_bridge.h"

namespace framework {

class ViberEmailAndroid : public engine::Component {
 public:
  QC_COMPONENT(ViberEmailAndroid)
  using NoEmailApp = std::function<void()>;
  static constexpr const char* kPluginClass = "com.halvik.plugin.HelpPlugin";

  ViberEmailAndroid() = default;
  ViberEmailAndroid(const ViberEmailAndroid&) = delete;

  void Bind(engine::Binder& binder) override;

  void CallViber(const std::string& phone);
  // On the activity's UI thread.
  void ShowMessage(const std::string& text);
  bool CheckAppInstalled(const std::string& package);
  void OpenMarket(const std::string& package);
  // The listener replaces every earlier one.
  void SendEmail(const std::string& address, NoEmailApp listener);
  // The plug-in's notice (also callable by name from the plug-in's side);
  // the text is not used.
  void EmailAppNotExist(const std::string& message);
  std::string GetLac();
  std::string GetCellID();
  std::string GetMCC();
  std::string GetMNC();
  // Depends only on the Wi-Fi service.
  std::string GetMacAddress();
  // Adds a listener of the no-e-mail-app notice for as long as the result lives.
  engine::Subscription SubscribeNoEmailListener(NoEmailApp listener);

 protected:
  void Awake() override;

 private:
  std::string PluginText(const char* method);

  std::vector<std::pair<int, NoEmailApp>> NoEmailListener;
  int next_listener_ = 0;
  std::shared_ptr<AndroidObject> HelpPlugin;  // shared with work on the UI thread
  std::unique_ptr<AndroidObject> ActivityContext;
  std::unique_ptr<AndroidObject> WiFiManager;
};

}  // namespace framework
