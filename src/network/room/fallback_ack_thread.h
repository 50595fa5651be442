#pragma once
// The room layer's fallback acknowledgement thread: every 100 ms, while it
// should run, it lets the current peer send acknowledgements when the message
// queue is stopped or nothing was sent for over 200 ms, so that a paused
// game keeps its connection. It never delivers anything.
//
// At most one thread runs: Start after a Stop waits for the old thread to end
// (it wakes at once), and destruction joins it. The flags are atomic and the
// peer is taken afresh, by shared ownership, at every tick, so the main
// thread may replace the peer meanwhile; the peer locks its own calls.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace Network {

class TarvicPeer;

class FallbackAckThread {
 public:
  static constexpr std::chrono::milliseconds kTick{100};
  static constexpr std::int64_t kQuietMs = 200;

  // Both functions are called on the background thread and must be safe there.
  FallbackAckThread(std::function<std::shared_ptr<TarvicPeer>()> current_peer,
                    std::function<bool()> queue_running);
  ~FallbackAckThread();
  FallbackAckThread(const FallbackAckThread&) = delete;
  FallbackAckThread& operator=(const FallbackAckThread&) = delete;

  // Main thread. Nothing while it runs.
  void Start();
  // Main thread. The thread ends at once.
  void Stop();
  bool ShouldRun() const { return should_run_; }
  // One tick (FallbackSendAckThread); returns whether the thread goes on.
  bool Step();

 private:
  void Run();

  std::function<std::shared_ptr<TarvicPeer>()> current_peer_;
  std::function<bool()> queue_running_;
  std::atomic<bool> should_run_{false};
  std::mutex wake_lock_;
  std::condition_variable wake_;
  std::thread thread_;
};

}  // namespace Network
