#pragma once
// Routines handed to the host from any thread. One from the main thread starts
// at once; one from another thread waits in a queue that the host empties at
// the start of its next frame, starting each on the main thread. The order in
// which routines queued in one frame start is the order they were queued.
#include <map>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/routine_scheduler.h"
#include "framework/core/mono_instance.h"

namespace framework {

class MonoInstance::TaskManager {
 public:
  explicit TaskManager(MonoInstance& host) : host_(&host) {}

  TaskTicket ExecuteIEnumerator(engine::Routine routine);
  void KillCoroutine(TaskTicket ticket);
  // Main thread, once a frame: starts what other threads queued.
  void BrowseAndExecuteTask();
  int QueuedCount() const;

 private:
  void StartNow(TaskTicket ticket, engine::Routine routine);
  MonoInstance* host_;
  mutable std::mutex lock_;
  unsigned long long next_ticket_ = 1;
  std::vector<std::pair<TaskTicket, engine::Routine>> queued_;  // guarded by lock_
  std::map<unsigned long long, engine::RoutineId> started_;     // main thread only
};

}  // namespace framework
