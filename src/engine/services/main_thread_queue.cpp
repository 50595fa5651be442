/*
 * Keeps one mutex-guarded queue of functions that any thread fills and the main thread empties in
 * batches. Drain takes the whole queue in one swap and runs it without the lock.
 */
#include "engine/services/main_thread_queue.h"

#include <atomic>
#include <deque>
#include <exception>
#include <thread>

#include "engine/services/log.h"

namespace engine {
namespace {

std::mutex queue_mutex;
// Never destroyed: a worker thread may still post while the process exits.
std::deque<std::function<void()>>& Queue() {
  static auto* queue = new std::deque<std::function<void()>>();
  return *queue;
}

// Set during static initialisation, which runs on the thread that starts the process.
std::atomic<std::thread::id> main_thread{std::this_thread::get_id()};

}  // namespace

void MainThreadQueue::Post(std::function<void()> work) {
  // Calling an empty function would throw during Drain, so it is dropped here.
  if (!work) return;
  std::lock_guard lock(queue_mutex);
  Queue().push_back(std::move(work));
}

int MainThreadQueue::Drain() {
  if (!IsMainThread()) {
    Log::Error("MainThreadQueue", "Drain called off the main thread; nothing ran");
    return 0;
  }
  std::deque<std::function<void()>> batch;
  {
    std::lock_guard lock(queue_mutex);
    // The lock covers only the swap, so running work may call Post without deadlock. If A and B
    // are queued and A posts C, this call runs A and B and returns 2; C lands in the emptied
    // queue.
    batch.swap(Queue());
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& error) {
      Log::Exception("MainThreadQueue", error);
    } catch (...) {
      Log::Error("MainThreadQueue", "a posted function threw something that is not an exception");
    }
  }
  // Functions that threw are counted too.
  return static_cast<int>(batch.size());
}

int MainThreadQueue::Pending() {
  std::lock_guard lock(queue_mutex);
  return static_cast<int>(Queue().size());
}

bool MainThreadQueue::IsMainThread() { return std::this_thread::get_id() == main_thread.load(); }
void MainThreadQueue::MarkMainThread() { main_thread = std::this_thread::get_id(); }

}  // namespace engine
