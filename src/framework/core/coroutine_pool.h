#pragma once
// A pool of worker threads for queued callbacks that was never needed: the
// game's work runs on the main thread and its routines on the routine host.
// Both operations accept their arguments and do nothing, so a caller written
// against the pool runs unchanged.
#include <any>
#include <string_view>

#include "framework/core/task.h"

namespace framework {

class CoroutinePool {
 public:
  static constexpr std::string_view TAG = "CoroutinePool";

  static CoroutinePool& Instance();

  void InitPool(int max_thread_count);
  void QueueTask(const Task::Callback& callback, const std::any& arg);
};

}  // namespace framework
