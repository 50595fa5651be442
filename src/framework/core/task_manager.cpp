/*
 * Gives each routine a numbered ticket and starts it on the main thread, either at once or from a
 * queue. BrowseAndExecuteTask moves queued routines to the host, and started_ then links each
 * ticket to its running routine. KillCoroutine looks in both places, so a ticket works before and
 * after the start. The mutex covers the queue and the ticket counter, while started_ relies on
 * being used from the main thread alone.
 */
#include "framework/core/task_manager.h"

#include <algorithm>
#include <thread>

namespace framework {

TaskTicket MonoInstance::TaskManager::ExecuteIEnumerator(engine::Routine routine) {
  TaskTicket ticket;
  {
    std::lock_guard guard(lock_);
    // The number is taken under the lock on both paths, because other threads advance the same
    // counter: 1, then 2, and so on.
    ticket = TaskTicket{next_ticket_++};
    if (std::this_thread::get_id() != MonoInstance::MainThreadId()) {
      queued_.emplace_back(ticket, std::move(routine));
      return ticket;
    }
  }
  // Called with the lock released: a routine that queues another while it is being started would
  // otherwise block on the non-recursive mutex.
  StartNow(ticket, std::move(routine));
  return ticket;
}

void MonoInstance::TaskManager::StartNow(TaskTicket ticket, engine::Routine routine) {
  engine::RoutineId id = host_->StartRoutine(std::move(routine));
  // A routine may already have finished when StartRoutine returns; it then gets no entry, as there
  // is nothing left to stop.
  if (engine::RoutineScheduler::Current().IsRunning(id)) started_[ticket.value] = id;
}

void MonoInstance::TaskManager::KillCoroutine(TaskTicket ticket) {
  auto started = started_.find(ticket.value);
  if (started != started_.end()) {
    host_->StopRoutine(started->second);
    started_.erase(started);
  }
  // Outside the lock: a routine's frame may run destructors that queue routines.
  engine::Routine unstarted;
  {
    std::lock_guard guard(lock_);
    auto it = std::find_if(queued_.begin(), queued_.end(),
                           [ticket](const auto& entry) { return entry.first == ticket; });
    // A ticket found in neither place, such as that of a finished routine, is ignored.
    if (it == queued_.end()) return;
    unstarted = std::move(it->second);
    queued_.erase(it);
  }
}

void MonoInstance::TaskManager::BrowseAndExecuteTask() {
  auto& scheduler = engine::RoutineScheduler::Current();
  // Drops finished routines before the early return below, so the map is pruned even on frames
  // with nothing queued.
  std::erase_if(started_, [&scheduler](const auto& entry) { return !scheduler.IsRunning(entry.second); });
  std::vector<std::pair<TaskTicket, engine::Routine>> batch;
  {
    std::lock_guard guard(lock_);
    if (queued_.empty()) return;
    // Empties the queue in one step, so a routine queued while the batch starts waits for the next
    // call instead of changing the vector being looped over.
    batch.swap(queued_);
  }
  for (auto& [ticket, routine] : batch) StartNow(ticket, std::move(routine));
}

int MonoInstance::TaskManager::QueuedCount() const {
  std::lock_guard guard(lock_);
  return static_cast<int>(queued_.size());
}

}  // namespace framework
