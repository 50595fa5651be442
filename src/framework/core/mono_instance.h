#pragma once
// The persistent host. Plain objects that cannot run routines themselves (the
// network client, the push registry, the image loader, skills, enemies) start
// theirs on it, and they end only when the run does. It also keeps the Escape
// close list of the scene views (InputManager), starts routines handed over
// from other threads at the next frame (TaskManager), switches the room
// layer's acknowledgements on while the application is in the background,
// and stops the network at quit.
//
// `Instance` makes the host on a node "_BaseMonoInstance" kept across scenes
// when none is live. The first host to wake keeps the slot. Main thread only,
// except ExecuteIEnumerator.
#include <memory>
#include <string_view>
#include <thread>

#include "engine/scene/component.h"
#include "framework/core/instance_slot.h"

namespace framework {

class ICloseable;

// Names a routine given to ExecuteIEnumerator; 0 is none.
struct TaskTicket {
  unsigned long long value = 0;
  explicit operator bool() const { return value != 0; }
  bool operator==(const TaskTicket&) const = default;
};

class MonoInstance : public engine::Component {
 public:
  QC_COMPONENT(MonoInstance)
  class InputManager;  // framework/core/input_manager.h
  class TaskManager;   // framework/core/task_manager.h

  static constexpr std::string_view TAG = "MonoInstance";

  MonoInstance();
  ~MonoInstance() override;

  // The live host, made when there is none.
  static MonoInstance& Instance();
  // The live host, or nullptr; makes none.
  static MonoInstance* Existing();
  // Stores `host` only when none is stored.
  static void SetInstance(MonoInstance& host);
  // The thread the host woke on.
  static std::thread::id MainThreadId();

  void Init();
  // Any thread that holds the host: on the main thread the routine starts at
  // once, from another it starts on the main thread at the next frame.
  TaskTicket ExecuteIEnumerator(engine::Routine routine);
  // Stops the routine, or keeps a queued one from ever starting.
  void KillCoroutine(TaskTicket ticket);
  void AttachIEscapable(ICloseable& closeable);
  void DetachIEscapable(ICloseable& closeable);

  InputManager* InputMng() const { return input_.get(); }
  TaskManager* TaskMng() const { return tasks_.get(); }

 protected:
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  static InstanceSlot<MonoInstance>& Slot();
  std::unique_ptr<InputManager> input_;
  std::unique_ptr<TaskManager> tasks_;
};

}  // namespace framework
