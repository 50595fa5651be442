/*
 * Holds the process-wide bridge in one static slot, which Current fills on first use and
 * SetCurrent replaces.
 */
#include "framework/platform/android_bridge.h"

#include "framework/platform/desktop_android_bridge.h"

namespace framework {
namespace {

std::unique_ptr<AndroidBridge>& Slot() {
  static std::unique_ptr<AndroidBridge> bridge;
  return bridge;
}

}  // namespace

AndroidBridge& AndroidBridge::Current() {
  // A null given to SetCurrent empties the slot, so the next call builds the default again.
  if (!Slot()) Slot() = std::make_unique<DesktopAndroidBridge>();
  return *Slot();
}

// Destroys the previous bridge, so a reference kept from Current must not be used after this.
void AndroidBridge::SetCurrent(std::unique_ptr<AndroidBridge> bridge) { Slot() = std::move(bridge); }

}  // namespace framework
