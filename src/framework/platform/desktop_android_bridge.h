#pragma once
// The Android bridge of a desktop, where no Android class exists: every
// look-up fails with "class not found", so the callers fall back to their
// results for a missing plug-in.
#include "framework/platform/android_bridge.h"

namespace framework {

class DesktopAndroidBridge : public AndroidBridge {
 public:
  std::unique_ptr<AndroidObject> CurrentActivity() override;
  std::unique_ptr<AndroidObject> CallStatic(const std::string& class_name,
                                            const std::string& method) override;
  void RunOnUiThread(AndroidObject& activity, std::function<void()> work) override;
};

}  // namespace framework
