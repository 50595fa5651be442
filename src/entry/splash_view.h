#pragma once
// The first scene's view: it brings the process up (the client
// configuration, the custom wire types), connects to the master server one
// frame after it starts, and leaves for the home scene once the handshake
// allows, or asks for an update. It has no input of its own besides the
// dialogs. Layout: <component type="SplashView"/>.
#include <memory>
#include <string>

#include "engine/scene/routine.h"
#include "entry/i_splash_view.h"
#include "framework/core/screen_view.h"

namespace entry {

class SplashController;

class SplashView : public framework::ScreenView, public ISplashView {
 public:
  QC_COMPONENT(SplashView)

  // The live splash view, or nullptr.
  static SplashView* Instance();

  void Bind(engine::Binder& binder) override;

  void ShowErrorDialog(const std::string& errorMsg) override;
  void OnConnectedSuccess(const std::string& latestVersion, const std::string& bundleUrl) override;
  void OpenReconnecting() override;
  void HideReconnecting() override;
  void OnReconnected() override;
  void OpenRetryPopup() override;
  // Loads the home scene, as the version rule does.
  void LoadAssetBundleData();

 protected:
  void InitGameScriptInAwake() override;
  void InitGameScriptInStart() override;
  void DestroyGameScript() override;
  std::shared_ptr<framework::IController> CreateController() override;

 private:
  engine::Routine ConnectNextFrame();
  void ChooseServer();
  SplashController* Control() const;
};

}  // namespace entry
