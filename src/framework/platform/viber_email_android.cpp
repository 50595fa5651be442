#include "framework/platform/viber_email_android.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "engine/services/log.h"

namespace framework {

void ViberEmailAndroid::Bind(engine::Binder& binder) {
  binder.Method("EmailAppNotExist",
                [this](std::string_view message) { EmailAppNotExist(std::string(message)); });
}

void ViberEmailAndroid::Awake() {
  try {
    AndroidBridge& bridge = AndroidBridge::Current();
    if (!HelpPlugin) {
      ActivityContext = bridge.CurrentActivity();
      if (!WiFiManager) WiFiManager = ActivityContext->CallObject("getSystemService", {std::string("wifi")});
    }
    HelpPlugin = bridge.CallStatic(kPluginClass, "instance");
    HelpPlugin->Call("setContext", {ActivityContext.get()});
    HelpPlugin->Call("setListenerObjectName", {GetNode().Name()});
  } catch (const std::exception& error) {
    // Expected on a machine without the plug-in: the operations fall back.
    engine::Log::Warning("ViberEmailAndroid", "ViberEmailAndroid: {}", error.what());
  }
}

void ViberEmailAndroid::CallViber(const std::string& phone) {
  if (HelpPlugin) HelpPlugin->Call("callViber", {phone});
}

void ViberEmailAndroid::ShowMessage(const std::string& text) {
  if (!HelpPlugin || !ActivityContext) return;
  AndroidBridge::Current().RunOnUiThread(
      *ActivityContext, [plugin = HelpPlugin, text] { plugin->Call("showMessage", {text}); });
}

bool ViberEmailAndroid::CheckAppInstalled(const std::string& package) {
  return HelpPlugin && HelpPlugin->CallBool("isPackageExisted", {package});
}

void ViberEmailAndroid::OpenMarket(const std::string& package) {
  if (HelpPlugin) HelpPlugin->Call("openMarket", {package});
}

void ViberEmailAndroid::SendEmail(const std::string& address, NoEmailApp listener) {
  if (!HelpPlugin) return;
  HelpPlugin->Call("sendEmail", {address});
  NoEmailListener.clear();
  if (listener) NoEmailListener.emplace_back(++next_listener_, std::move(listener));
}

void ViberEmailAndroid::EmailAppNotExist(const std::string& /*message*/) {
  // A copy: a listener may subscribe or unsubscribe others while it runs.
  auto listeners = NoEmailListener;
  for (auto& [id, listener] : listeners) listener();
}

engine::Subscription ViberEmailAndroid::SubscribeNoEmailListener(NoEmailApp listener) {
  int id = ++next_listener_;
  NoEmailListener.emplace_back(id, std::move(listener));
  engine::Handle<ViberEmailAndroid> self(this);
  return engine::Subscription([self, id] {
    if (!self) return;
    std::erase_if(self->NoEmailListener, [id](const auto& entry) { return entry.first == id; });
  });
}

std::string ViberEmailAndroid::PluginText(const char* method) {
  return HelpPlugin ? HelpPlugin->CallText(method, {}) : std::string();
}

std::string ViberEmailAndroid::GetLac() { return PluginText("getLac"); }
std::string ViberEmailAndroid::GetCellID() { return PluginText("getCellId"); }
std::string ViberEmailAndroid::GetMCC() { return PluginText("getMCC"); }
std::string ViberEmailAndroid::GetMNC() { return PluginText("getMNC"); }

std::string ViberEmailAndroid::GetMacAddress() {
  if (!WiFiManager) return {};
  auto info = WiFiManager->CallObject("getConnectionInfo", {});
  return info ? info->CallText("getMacAddress", {}) : std::string();
}

}  // namespace framework
