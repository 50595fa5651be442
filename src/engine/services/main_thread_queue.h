#pragma once
// Hands work from any thread to the main thread: a worker posts a function, and
// the engine's loop runs everything posted so far once a frame with Drain().
// The main thread is the one that started the process, unless the loop names
// itself with MarkMainThread().
#include <functional>
#include <mutex>

namespace engine {

// The lock for code that may take it again while holding it (a close list
// whose handlers close other entries).
using ReentrantLock = std::recursive_mutex;

class MainThreadQueue {
 public:
  // Any thread. The function runs on the main thread at the next Drain().
  static void Post(std::function<void()> work);
  // Main thread only. Runs what was posted before the call, in posting order;
  // work posted meanwhile waits for the next call, so a function that posts
  // itself again cannot hold up the frame. An exception is logged and ends
  // only its own function. Returns how many functions ran.
  static int Drain();
  // Functions posted and not yet run.
  static int Pending();

  static bool IsMainThread();
  // Declares the calling thread the main thread.
  static void MarkMainThread();
};

}  // namespace engine
