/*
 * Holds the one shared set of setting hooks, made at the first Current call; Reset assigns an
 * empty set.
 */
#include "framework/ui/setting_hooks.h"

#include "engine/services/log.h"

namespace framework {

SettingHooks& SettingHooks::Current() {
  static SettingHooks hooks;
  return hooks;
}

void SettingHooks::Reset() { Current() = SettingHooks(); }

void SettingHooks::Missing(std::string_view what) {
  engine::Log::Warning("Setting", "{}: nothing live to do it", what);
}

}  // namespace framework
