#include "framework/core/base_view.h"

#include "engine/scene/routine_scheduler.h"

namespace framework {
namespace {

// How often a waiting action looks for its view's controller.
constexpr double kControllerPollSeconds = 0.05;

engine::Routine WaitForController(engine::Handle<BaseView> view, double delay_seconds,
                                  std::function<void()> action) {
  while (view && !view->Controller()) co_await engine::Seconds(kControllerPollSeconds);
  if (delay_seconds > 0) co_await engine::Seconds(delay_seconds);
  if (view && action) action();
}

}  // namespace

void BaseView::WhenReady(double delay_seconds, std::function<void()> action) {
  // Owned by the view, so it ends with it; it may wait while the view is
  // still inactive, before its start.
  engine::RoutineScheduler::Current().Start(WaitForController(this, delay_seconds, std::move(action)), this);
}

void BaseView::Awake() { InitGameScriptInAwake(); }

void BaseView::Start() {
  controller_ = CreateController();
  if (controller_) controller_->StartController();
  InitGameScriptInStart();
}

void BaseView::OnDestroy() { DestroyGameScript(); }

void BaseView::DestroyGameScript() {
  if (controller_) controller_->StopController();
}

}  // namespace framework
