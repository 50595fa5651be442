#pragma once
// A component is behaviour attached to a node. The runtime calls its hooks:
//
//   Awake     once, inside the call that first makes it live in an active
//             hierarchy (adding it, cloning, or the first activation)
//   OnEnable  whenever it becomes enabled in an active hierarchy
//   Start     once, before its first Update and before any input reaches it,
//             never inside the code that created it
//   Update, LateUpdate, FixedUpdate   each frame / physics step while enabled
//   OnDisable whenever it stops being enabled in an active hierarchy
//   OnDestroy once, when it or its node is destroyed (only if it woke)
//
// An exception leaving a hook is logged and ends only that call.
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"

namespace engine {

class Node;
class Binder;

class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override = default;

  Node& GetNode() const { return *node_; }
  bool HasNode() const { return node_ != nullptr; }
  Handle<Node> NodeHandle() const;
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in its hierarchy.
  bool IsActiveAndEnabled() const;
  bool HasWoken() const { return woken_; }
  bool HasStarted() const { return started_; }

  // Starts a routine owned by this component: its first step runs now.
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id) { RoutineScheduler::Current().Stop(id); }
  void StopAllRoutines() { RoutineScheduler::Current().StopOwnedBy(this); }
  // Calls `call` after `seconds` of game time, as a routine of this component:
  // StopRoutine cancels it, and it dies with its owner.
  RoutineId CallAfter(double seconds, std::function<void()> call);

  // The type name under which the component registry knows this component.
  virtual std::string_view TypeName() const = 0;
  // Binds named children and fields of the layout to members; called once at
  // load and again on every clone, so references point into the clone.
  virtual void Bind(Binder&) {}
  // Calls a method bound by name (widget and animation events); false when
  // there is none of that name.
  bool Invoke(std::string_view method, std::string_view argument = {});

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void FixedUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}

 private:
  friend class Node;
  friend class Runtime;
  friend class Binder;
  // Runs one hook; an exception is logged and ends only that call.
  template <typename Call>
  void CallHook(const char* hook, Call call) {
    try {
      call();
    } catch (const std::exception& error) {
      LogHookFailure(hook, error);
    }
  }
  void LogHookFailure(const char* hook, const std::exception& error) const;
  // Wakes the component if it has not woken, then enables it if it may be.
  void Enliven();
  // Stops its routines and disables it if it was enabled.
  void Deaden();
  std::vector<std::pair<std::string, std::function<void(std::string_view)>>> methods_;
  Node* node_ = nullptr;
  bool enabled_ = true;
  bool woken_ = false;
  bool started_ = false;
  bool live_enabled_ = false;  // OnEnable has run without a matching OnDisable
  bool start_queued_ = false;
};

// Gives a component class its registry name:  QC_COMPONENT(Button)
#define QC_COMPONENT(Type) \
  std::string_view TypeName() const override { return #Type; }

}  // namespace engine
