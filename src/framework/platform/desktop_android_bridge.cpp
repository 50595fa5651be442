/*
 * Throws AndroidBridgeError from each method before doing anything else, so no AndroidObject is
 * ever handed out.
 */
#include "framework/platform/desktop_android_bridge.h"

namespace framework {

std::unique_ptr<AndroidObject> DesktopAndroidBridge::CurrentActivity() {
  throw AndroidBridgeError("class not found: this machine has no Android runtime and no current activity");
}

std::unique_ptr<AndroidObject> DesktopAndroidBridge::CallStatic(const std::string& class_name,
                                                                const std::string& /*method*/) {
  // Names the class in the message, so that a log shows which one was asked for.
  throw AndroidBridgeError("class not found: " + class_name);
}

// The work is dropped without being run, so a caller must not wait for it to finish.
void DesktopAndroidBridge::RunOnUiThread(AndroidObject& /*activity*/, std::function<void()> /*work*/) {
  throw AndroidBridgeError("class not found: this machine has no Android UI thread");
}

}  // namespace framework
