/*
 * Turns engine callbacks into work for two helpers and the network link. Awake builds the helpers
 * if Init has not run yet and claims the slot; Update then uses both without a check, handling
 * Escape before it starts queued routines. The forwarding calls for routines and closeables do
 * check, and drop the call while a helper is missing.
 */
#include "framework/core/mono_instance.h"

#include <atomic>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/services/log.h"
#include "framework/core/input_manager.h"
#include "framework/core/network_link.h"
#include "framework/core/task_manager.h"

namespace framework {
namespace {

// Holds the thread of static initialization until Awake overwrites it. Atomic, so that other
// threads can read it during that write.
std::atomic<std::thread::id> main_thread{std::this_thread::get_id()};

}  // namespace

// Defined here, where the helper types the unique_ptr members delete are complete; the header only
// declares them.
MonoInstance::MonoInstance() = default;
MonoInstance::~MonoInstance() = default;

InstanceSlot<MonoInstance>& MonoInstance::Slot() {
  static InstanceSlot<MonoInstance> slot;
  return slot;
}

MonoInstance& MonoInstance::Instance() {
  if (MonoInstance* live = Slot().Get()) return *live;
  engine::Node& node = engine::Runtime::Current().Persistent().Root().AddChild("_BaseMonoInstance");
  // Nothing is stored here: the slot is filled by the new component's Awake.
  return node.AddComponent<MonoInstance>();
}

MonoInstance* MonoInstance::Existing() { return Slot().Get(); }
void MonoInstance::SetInstance(MonoInstance& host) { Slot().Claim(host); }
std::thread::id MonoInstance::MainThreadId() { return main_thread.load(); }

void MonoInstance::Init() {
  input_ = std::make_unique<InputManager>();
  tasks_ = std::make_unique<TaskManager>(*this);
}

TaskTicket MonoInstance::ExecuteIEnumerator(engine::Routine routine) {
  return tasks_ ? tasks_->ExecuteIEnumerator(std::move(routine)) : TaskTicket{};
}

void MonoInstance::KillCoroutine(TaskTicket ticket) {
  if (tasks_) tasks_->KillCoroutine(ticket);
}

void MonoInstance::AttachIEscapable(ICloseable& closeable) {
  if (input_) input_->AttachIEscapable(closeable);
}

void MonoInstance::DetachIEscapable(ICloseable& closeable) {
  if (input_) input_->DetachIEscapable(closeable);
}

void MonoInstance::Awake() {
  // A second Init would replace both helpers and lose the close list and the queued routines they
  // hold.
  if (!input_ || !tasks_) Init();
  GetNode().KeepAcrossScenes();
  Slot().Claim(*this);
  main_thread = std::this_thread::get_id();
}

void MonoInstance::Update() {
  // A phone's Back button arrives as Escape.
  if (engine::Input::KeyDown("Escape")) input_->HandleEscape();
  tasks_->BrowseAndExecuteTask();
}

void MonoInstance::OnApplicationPause(bool paused) {
  // Logged as news, not as an error: going to the background is no fault, and
  // the driver fails on errors.
  engine::Log::Info(TAG, "isPause: {}", paused ? "True" : "False");
  NetworkLink* link = NetworkLink::Current();
  if (!link) return;
  if (paused)
    link->StartFallbackSendAckThread();
  else
    link->StopFallbackSendAckThread();
}

void MonoInstance::OnApplicationQuit() {
  if (NetworkLink* link = NetworkLink::Current()) link->StopNetwork();
  GetNode().Destroy();
}

}  // namespace framework
