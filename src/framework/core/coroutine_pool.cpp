/*
 * Hands out one pool, built on first use, whose QueueTask neither keeps nor runs the callback.
 */
#include "framework/core/coroutine_pool.h"

namespace framework {

CoroutinePool& CoroutinePool::Instance() {
  static CoroutinePool instance;
  return instance;
}

void CoroutinePool::InitPool(int /*max_thread_count*/) {}

void CoroutinePool::QueueTask(const Task::Callback& /*callback*/, const std::any& /*arg*/) {}

}  // namespace framework
