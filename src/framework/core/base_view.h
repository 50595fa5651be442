#pragma once
// The base of every view: a component that owns the widgets of a panel, popup
// or scene, and one controller. The engine's hooks drive it:
//
//   wake     InitGameScriptInAwake()
//   start    the controller is made (CreateController) and started, then
//            InitGameScriptInStart(), so the view's own start code runs with
//            its controller already on the bus and its push handlers set
//   destroy  DestroyGameScript(), which stops the controller
//
// Views override those hooks, not Awake, Start and OnDestroy. The view shares
// its controller: a bus or a routine calling it keeps it alive until the call
// returns, while the controller holds the view only by a checked reference.
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "framework/core/i_controller.h"
#include "framework/core/i_view.h"

namespace framework {

class BaseView : public engine::Component, public IView {
 public:
  // The controller made at start, or nullptr.
  IController* Controller() const { return controller_.get(); }
  // A popup hides itself here; the lobby's popup registry calls it on all of them.
  virtual void Disable() {}

  // Waits until the view has its controller, then `delay_seconds` more, then
  // runs `action`; nothing runs if the view is destroyed or deactivated first.
  void WhenReady(double delay_seconds, std::function<void()> action);

 protected:
  virtual void InitGameScriptInAwake() {}
  virtual void InitGameScriptInStart() {}
  virtual std::shared_ptr<IController> CreateController() { return nullptr; }
  virtual void DestroyGameScript();

  void Awake() final;
  void Start() final;
  void OnDestroy() final;

 private:
  std::shared_ptr<IController> controller_;
};

}  // namespace framework
