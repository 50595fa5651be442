/*
 * Drives a frame in fixed order: the clock, pending Start calls, early hooks, fixed steps, Update,
 * routines, LateUpdate, late and draw hooks, then end-of-frame routines. Work that could pull
 * objects from under running code is queued during the frame and done at its end: destruction
 * first, then scene changes, then the release of buried objects. Components are tracked through
 * shared anchors, whose target is null once the component is gone, so the lists may outlive what
 * they refer to.
 */
#include "engine/scene/runtime.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/clock.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine_scheduler.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"

namespace engine {
namespace {

Runtime* current = nullptr;

}  // namespace

Runtime::Runtime() : persistent_(std::make_unique<Scene>("Persistent")) {
  if (current) throw std::logic_error("one runtime a process");
  // Set before the persistent scene wakes, so that code run by the activation can already call
  // Current().
  current = this;
  persistent_->Activate();
}

Runtime::~Runtime() {
  // Scenes are unloaded while Current() still works. Buried objects are released last, as
  // unloading may add to them.
  for (auto& scene : scenes_) scene->Unload();
  persistent_->Unload();
  scenes_.clear();
  persistent_.reset();
  buried_nodes_.clear();
  buried_components_.clear();
  current = nullptr;
}

Runtime& Runtime::Current() {
  if (!current) throw std::logic_error("no runtime");
  return *current;
}

bool Runtime::Exists() { return current != nullptr; }

template <typename Call>
void Runtime::ForEachLive(Call call) {
  // A snapshot: hooks may enable, disable or destroy components.
  std::vector<std::shared_ptr<Anchor>> snapshot = live_;
  // Target and enabled state are read just before each call, since an earlier hook in the same
  // pass may have changed them. Components enabled during the pass are not in the snapshot and
  // wait for the next one.
  for (auto& anchor : snapshot) {
    auto* c = static_cast<Component*>(anchor->target);
    if (c && c->live_enabled_) c->CallHook("frame hook", [&] { call(*c); });
  }
}

void Runtime::Step(double real_seconds) {
  Clock& clock = Clock::Current();
  clock.Advance(real_seconds);
  RunStarts();
  for (auto& hook : early_hooks_) hook();
  // A second round, so that components enabled by the early hooks get Start before this frame's
  // fixed steps and Update.
  RunStarts();

  // Time left over carries to the next frame. With nothing carried, a delta of 0.05 gives two
  // steps of 0.02 and leaves 0.01, which FixedStepProgress reports as 0.5.
  fixed_time_ += clock.DeltaTime();
  int fixed_steps = 0;
  while (fixed_time_ >= kFixedStep && fixed_steps < 8) {
    fixed_time_ -= kFixedStep;
    ++fixed_steps;
    // Frame time read inside the step is the step's own, and the frame's
    // again afterwards, even when a hook throws.
    struct FixedStepScope {
      Clock& clock;
      explicit FixedStepScope(Clock& c) : clock(c) { clock.EnterFixedStep(static_cast<float>(kFixedStep)); }
      ~FixedStepScope() { clock.LeaveFixedStep(); }
      FixedStepScope(const FixedStepScope&) = delete;
      FixedStepScope& operator=(const FixedStepScope&) = delete;
    } scope(clock);
    ForEachLive([](Component& c) { c.FixedUpdate(); });
    for (auto& hook : fixed_hooks_) hook();
  }
  // Eight steps cover 0.16 seconds; after a delta of 1 second the other 0.84 are dropped.
  if (fixed_steps == 8) fixed_time_ = 0;  // far behind: drop the debt rather than spiral

  ForEachLive([](Component& c) { c.Update(); });
  RoutineScheduler::Current().StepFrame();
  ForEachLive([](Component& c) { c.LateUpdate(); });
  for (auto& hook : late_hooks_) hook();
  for (auto& hook : draw_hooks_) hook();
  RoutineScheduler::Current().StepEndOfFrame();
  DestroyQueued();
  ApplySceneChanges();
  // Buried objects live until here, after the hooks and scene changes, so code running inside one
  // during the frame can still return into it.
  buried_nodes_.clear();
  buried_components_.clear();
  if (live_dirty_) {
    std::erase_if(live_, [](const auto& a) { return !a->target; });
    live_dirty_ = false;
  }
}

void Runtime::RunStarts() {
  // Start may enable further components, which queue themselves again, so this repeats until
  // nothing is added.
  while (!start_queue_.empty()) {
    auto queue = std::move(start_queue_);
    start_queue_.clear();
    for (auto& anchor : queue) {
      auto* c = static_cast<Component*>(anchor->target);
      if (!c || c->started_) continue;
      // Cleared before the enabled test: a component that is disabled now can then be queued again
      // by its next ComponentEnabled.
      c->start_queued_ = false;
      if (!c->live_enabled_) continue;  // starts when next enabled
      // Set before the call, so that a component switched off and on inside its own Start is not
      // queued a second time.
      c->started_ = true;
      c->CallHook("Start", [&] { c->Start(); });
    }
  }
}

// The live list gets an entry at each enabling, but the start queue only while Start has not run
// and no entry is waiting.
void Runtime::ComponentEnabled(Component& component) {
  live_.push_back(component.SharedAnchor());
  if (!component.started_ && !component.start_queued_) {
    component.start_queued_ = true;
    start_queue_.push_back(component.SharedAnchor());
  }
}

void Runtime::ComponentDisabled(Component& component) {
  auto it = std::find(live_.begin(), live_.end(), component.SharedAnchor());
  if (it != live_.end()) live_.erase(it);
}

void Runtime::QueueDestroy(Node& node) { destroy_queue_.emplace_back(&node); }

void Runtime::DestroyQueued() {
  // Destroying a node may queue others, which go in the same frame. A handle whose node is already
  // gone is skipped.
  while (!destroy_queue_.empty()) {
    auto queue = std::move(destroy_queue_);
    destroy_queue_.clear();
    for (auto& node : queue)
      if (node) node->DestroyNow();
  }
}

void Runtime::Bury(std::unique_ptr<Node> node) { buried_nodes_.push_back(std::move(node)); }
void Runtime::Bury(std::unique_ptr<Component> component) {
  // Tells Step to drop live entries whose target is null; ComponentDisabled removes its entry
  // directly.
  live_dirty_ = true;
  buried_components_.push_back(std::move(component));
}

void Runtime::LoadScene(const std::string& name) {
  pending_loads_.push_back({name, PendingLoad::Kind::Single});
}
std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(const std::string& name) {
  auto watch = std::make_shared<SceneLoad>();
  pending_loads_.push_back({name, PendingLoad::Kind::Single, watch});
  return watch;
}
void Runtime::LoadSceneAdditive(const std::string& name) {
  pending_loads_.push_back({name, PendingLoad::Kind::Additive});
}
void Runtime::UnloadScene(const std::string& name) {
  pending_loads_.push_back({name, PendingLoad::Kind::Unload});
}

Scene& Runtime::LoadSceneNow(const std::string& name) {
  // Checked before anything is unloaded, so a missing factory leaves the old scenes in place.
  if (!factory_) throw std::logic_error("no scene factory");
  // The old scenes go before the new one wakes.
  auto old = std::move(scenes_);
  scenes_.clear();
  for (auto& scene : old) scene->Unload();
  old.clear();
  for (auto& hook : scene_change_hooks_) hook();
  auto scene = factory_(name);
  Scene& ref = *scene;
  // Listed before it is activated, so that waking components can find the scene through
  // ActiveScene and FindNode.
  scenes_.push_back(std::move(scene));
  ref.Activate();
  return ref;
}

void Runtime::ApplySceneChanges() {
  // Requests made while these are applied go into the emptied list and wait for the next frame.
  // The rest run in the order they were asked for.
  auto loads = std::move(pending_loads_);
  pending_loads_.clear();
  for (auto& load : loads) {
    if (load.watch && !load.watch->allow_activation_) {
      // Everything of the load is ready but its activation.
      load.watch->progress_ = 0.9f;
      pending_loads_.push_back(std::move(load));
      continue;
    }
    try {
      switch (load.kind) {
        case PendingLoad::Kind::Single:
          LoadSceneNow(load.name);
          if (load.watch) load.watch->progress_ = 1;
          break;
        case PendingLoad::Kind::Additive: {
          if (!factory_) throw std::logic_error("no scene factory");
          auto scene = factory_(load.name);
          Scene& ref = *scene;
          scenes_.push_back(std::move(scene));
          ref.Activate();
          break;
        }
        case PendingLoad::Kind::Unload: {
          auto it =
              std::find_if(scenes_.begin(), scenes_.end(), [&](auto& s) { return s->Name() == load.name; });
          // Unloading a name that is not loaded does nothing; of several scenes with one name, the
          // first goes.
          if (it == scenes_.end()) break;
          std::unique_ptr<Scene> gone = std::move(*it);
          scenes_.erase(it);
          gone->Unload();
          break;
        }
      }
    } catch (const std::exception& error) {
      Log::Error("Runtime", "scene '{}' failed to load: {}", load.name, error.what());
      // A failed load is also marked done below, so code waiting on IsDone goes on and has to ask
      // Failed. The loads after it still run.
      if (load.watch) load.watch->failed_ = true;
    }
    if (load.watch) load.watch->done_ = true;
  }
}

// Additive scenes are appended, so the front one is the longest loaded.
Scene* Runtime::ActiveScene() const { return scenes_.empty() ? nullptr : scenes_.front().get(); }

Node* Runtime::FindNode(std::string_view name) const {
  for (auto& scene : scenes_) {
    if (Node* n = scene->Root().FindDescendant(name)) return n;
  }
  // The persistent scene is searched last: a loaded scene's node of the same name wins.
  return persistent_->Root().FindDescendant(name);
}

void Runtime::Pause(bool paused) {
  ForEachLive([paused](Component& c) { c.OnApplicationPause(paused); });
}

void Runtime::Quit() {
  if (quit_told_) return;  // the window's close and the host's end both lead here
  // Set before the hooks run, so a hook that calls Quit returns at once. RequestQuit sets only the
  // other flag and does not keep the hooks from running later.
  quit_told_ = true;
  ForEachLive([](Component& c) { c.OnApplicationQuit(); });
  quit_requested_ = true;
}

}  // namespace engine
