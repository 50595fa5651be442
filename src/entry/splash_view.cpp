/*
 * Drives the first scene from start-up to the home scene. Awake prepares the configuration and
 * wire types, Start schedules ChooseServer for the next frame, and the controller answers through
 * OnConnectedSuccess or ShowErrorDialog. OnConnectedSuccess then compares versions and either
 * loads "Home" or asks for an update. When the connection was lost earlier, Start also opens the
 * retry popup, which can pick another server. The live view is published in a process-wide slot
 * between awake and destruction.
 */
#include "entry/splash_view.h"

#include <fmt/format.h>

#include "engine/scene/routine.h"
#include "engine/scene/runtime.h"
#include "engine/services/device.h"
#include "engine/services/localisation.h"
#include "engine/services/log.h"
#include "entry/connection_lost_dialogs.h"
#include "entry/splash_controller.h"
#include "entry/version_order.h"
#include "framework/config/client_config.h"
#include "framework/config/deployment_settings.h"
#include "framework/config/server_config.h"
#include "framework/config/soft_ware.h"
#include "framework/core/data_dispatcher.h"
#include "framework/core/debug_logger.h"
#include "framework/core/instance_slot.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "network/wire/custom_type_registry.h"
#include "protocol/common/catalogue.h"

namespace entry {
namespace {

constexpr std::string_view kTag = "SplashView";

// A function-local static, made on first use, so it does not depend on the order in which files
// are initialised.
framework::InstanceSlot<SplashView>& Slot() {
  static framework::InstanceSlot<SplashView> slot;
  return slot;
}

framework::DialogExViewScript* Dialogs() { return framework::DialogExViewScript::Instance(); }

void ShowLoading(bool show) {
  if (auto* dialogs = Dialogs()) dialogs->ShowLoading(show);
}

}  // namespace

SplashView* SplashView::Instance() { return Slot().Get(); }

void SplashView::Bind(engine::Binder&) {}

std::shared_ptr<framework::IController> SplashView::CreateController() {
  return std::make_shared<SplashController>(this);
}

// Null when there is no controller or it is of another type, so callers test the result.
SplashController* SplashView::Control() const { return dynamic_cast<SplashController*>(Controller()); }

// The client configuration has to be ready before the handshake's answer, since OnConnectedSuccess
// reads SoftWare::VERSION(). The slot is claimed last, when the set-up is done.
void SplashView::InitGameScriptInAwake() {
  framework::ScreenView::InitGameScriptInAwake();
  framework::ClientConfig::InitClient();
  // The custom wire types register once a process; a later splash finds them there.
  protocol::RegisterCustomObjects(wire::CustomTypeRegistry::Shared());
  Slot().Claim(*this);
}

void SplashView::InitGameScriptInStart() {
  StartRoutine(ConnectNextFrame());
  // The popup opens before ChooseServer runs, as that waits for the next frame.
  if (TakeNoServerConnectionFlag()) OpenRetryPopup();
}

void SplashView::DestroyGameScript() {
  Slot().Release(*this);
  framework::ScreenView::DestroyGameScript();
}

engine::Routine SplashView::ConnectNextFrame() {
  co_await engine::NextFrame();
  ChooseServer();
}

void SplashView::ChooseServer() {
  try {
    const auto& deployment = framework::DeploymentSettings::Game();
    const std::string& address = deployment.MasterHost();
    std::int32_t port = deployment.MasterPort();
    // Connects only when the deployment's address differs from the current defaults.
    // StartConnectMasterServer writes both defaults, so a later splash that finds them unchanged
    // starts nothing from here.
    if (address != framework::ServerConfig::HOST_DEFAULT || port != framework::ServerConfig::PORT_DEFAULT) {
      if (SplashController* control = Control()) control->StartConnectMasterServer(address, port);
    }
  } catch (const std::exception& error) {
    engine::Log::Warning(kTag, "ERROR: {}", error.what());
  }
}

void SplashView::ShowErrorDialog(const std::string& errorMsg) {
  ShowLoading(false);
  engine::Log::Error(kTag, "ERROR:: {}", errorMsg);
  if (!errorMsg.empty() && Dialogs()) Dialogs()->ShowDialog(errorMsg);
}

// The bundle address is not used.
void SplashView::OnConnectedSuccess(const std::string& latestVersion, const std::string&) {
  ShowLoading(false);
  framework::DebugLogger::Log(kTag, "OnConnectedSuccess");
  const std::string& mine = framework::ClientConfig::SoftWare::VERSION();
  // With "1.0.9" installed, "1.0.10" from the server asks for an update, while "1.0.9" or "1.0.8"
  // goes on to the home scene. An empty version counts as no update.
  if (latestVersion.empty() || CompareVersions(latestVersion, mine) <= 0) {
    LoadAssetBundleData();
    return;
  }
  std::string term = engine::Localisation::Game().Term("SPLASH_MSG_UPDATE_APP_VERSION");
  std::string text;
  // The pattern comes from the localisation table at run time, so the compiler cannot check it.
  // One that does not format is shown unformatted.
  try {
    text = fmt::format(fmt::runtime(term), latestVersion);
  } catch (const fmt::format_error& error) {
    engine::Log::Warning(kTag, "the update text does not format: {}", error.what());
    text = term;
  }
  if (auto* dialogs = Dialogs()) {
    // The home scene is not loaded on this path; confirming only opens the store page, where the
    // deployment has one.
    dialogs->ShowDialog(text, [] {
      const std::string& page = framework::DeploymentSettings::Game().StorePage();
      if (page.empty()) {
        engine::Log::Info(kTag, "this deployment has no store page to open");
      } else {
        engine::Device::OpenUrl(page);
      }
    });
  }
}

void SplashView::LoadAssetBundleData() {
  ShowLoading(false);
  engine::Runtime::Current().LoadScene("Home");
}

void SplashView::OpenReconnecting() { ShowLoading(true); }
void SplashView::HideReconnecting() { ShowLoading(false); }
void SplashView::OnReconnected() { ShowLoading(false); }

void SplashView::OpenRetryPopup() {
  ShowLoading(true);
  auto* dialogs = Dialogs();
  if (!dialogs) return;
  using Depth = framework::DialogExViewScript::depth;
  dialogs->ShowFullPopup(
      std::string(kConnectionLostText),
      [this_view = engine::Handle<SplashView>(this)] {
        auto* again = Dialogs();
        if (!again) return;
        // With no servers listed there is nothing to retry, and the next dialog only leads to
        // quitting.
        if (framework::ServerConfig::ListServer.empty()) {
          again->ShowDialog(std::string(kConnectionLostText), [] { QuitGame(); });
          return;
        }
        // A retry takes a random listed server, not necessarily the one that was lost. Without an
        // entry, a live view or its controller, the fallback dialog quits.
        std::optional<framework::DataServer> entry = framework::ServerConfig::GetRandomServer();
        if (entry && this_view && this_view->Control()) {
          this_view->Control()->StartConnectMasterServer(entry->IpAddress, entry->Port);
        } else {
          again->ShowDialog(
              std::string(kConnectionLostText), [] { QuitGame(); }, "popup_tittle_thongbao", "OK", true,
              Depth::prioritize);
        }
      },
      [] { QuitGame(); }, "popup_tittle_thongbao", "OK", "Cancel", true, Depth::prioritize);
}

}  // namespace entry
