#pragma once
// The base of the one scene-level view of each scene (splash, home, lobby,
// online match, offline annex). It joins the routine host's Escape close list
// when it wakes and leaves it when destroyed, and offers the connection
// overlays that ScreenController drives; all of them do nothing here, and
// each scene view overrides the ones it shows.
//
// A scene view that overrides InitGameScriptInAwake or DestroyGameScript
// calls this class's version, as this one calls BaseView's.
#include <any>
#include <string>
#include <vector>

#include "framework/core/base_view.h"
#include "framework/core/i_closeable.h"
#include "framework/core/i_scene_view.h"

namespace framework {

class ScreenView : public BaseView, public ICloseable, public ISceneView {
 public:
  // Attaches to the close list.
  void Show() final;
  // Only detaches from the close list; true.
  bool Close() final;
  void AttachToStack();
  void DetachFromStack();

  virtual void OnAutoLoginSuccess(const std::vector<std::any>& /*parameters*/) {}
  void ShowLogin(const std::string& /*message*/) override {}
  void OnReconnected() override {}
  void OpenReconnecting() override {}
  void HideReconnecting() override {}
  void OpenLoadingProgress() override {}
  void HideLoadingProgress() override {}
  void OpenRetryPopup() override {}

 protected:
  void InitGameScriptInAwake() override;
  void DestroyGameScript() override;
};

}  // namespace framework
