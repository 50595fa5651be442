/*
 * Keeps the live registry in an InterfaceHandle instead of a raw pointer, so Live can give nullptr
 * once a scene object registry is destroyed.
 */
#include "framework/core/screen_registry.h"

#include "framework/core/interface_handle.h"

namespace framework {
namespace {

InterfaceHandle<ScreenRegistry>& LiveRegistry() {
  static InterfaceHandle<ScreenRegistry> live;
  return live;
}

}  // namespace

ScreenRegistry* ScreenRegistry::Live() { return LiveRegistry().Get(); }
void ScreenRegistry::SetLive(ScreenRegistry* registry) {
  LiveRegistry() = InterfaceHandle<ScreenRegistry>(registry);
}

}  // namespace framework
