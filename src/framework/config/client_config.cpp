/*
 * Starts and clears the configuration sections together and passes device requests to the host
 * through FrameworkHooks. The sections keep their own values; this class holds none.
 */
#include "framework/config/client_config.h"

#include "engine/services/credential_store.h"
#include "engine/services/log.h"
#include "engine/services/preferences.h"
#include "framework/config/client_language.h"
#include "framework/config/client_sound.h"
#include "framework/config/hard_ware.h"
#include "framework/config/soft_ware.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"

namespace framework {
namespace {

constexpr std::string_view kPluginClass = "com.library.ActivityAction";

// Without a plug-in hook the call is logged and gives nullopt, which callers treat as an ordinary
// result.
std::optional<std::string> CallPlugin(std::string_view method) {
  auto call = FrameworkHooks::Current().call_plugin;
  if (call) return call(kPluginClass, method);
  engine::Log::Info("ClientConfig", "{}.{}: class not found", kPluginClass, method);
  return std::nullopt;
}

}  // namespace

// Sound is not started here, because InitSound needs the clips handed to it.
void ClientConfig::InitClient() {
  UserInfo::InitUserInfo();
  SoftWare::InitSoftWare();
  HardWare::InitHardWare();
  Language::InitLanguage();
}

std::string ClientConfig::GetDeviceAccount() { return CallPlugin("GetDeviceAccount").value_or(""); }

void ClientConfig::QuitApplication(bool force_quit) {
  if (!force_quit) {
    CallPlugin("QuitApplication");
    return;
  }
  // The hook may be unset, and then a forced quit does nothing.
  auto quit = FrameworkHooks::Current().quit;
  if (quit) quit();
}

// Unlike InitClient, this covers Sound as well.
void ClientConfig::Close() {
  UserInfo::Forget();
  SoftWare::Forget();
  HardWare::Forget();
  Language::Forget();
  Sound::Forget();
  engine::Preferences::ClosePlayer();
  engine::CredentialStore::ClosePlayer();
}

}  // namespace framework
