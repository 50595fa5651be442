/*
 * Runs a background loop that waits one tick, then lets Step decide whether the current peer needs
 * acknowledgements sent. Stop ends the loop by clearing the shared flag and waking the wait.
 */
#include "network/room/fallback_ack_thread.h"

#include "network/client/tarvic_peer.h"

namespace Network {

FallbackAckThread::FallbackAckThread(std::function<std::shared_ptr<TarvicPeer>()> current_peer,
                                     std::function<bool()> queue_running)
    : current_peer_(std::move(current_peer)), queue_running_(std::move(queue_running)) {}

FallbackAckThread::~FallbackAckThread() { Stop(); }

void FallbackAckThread::Start() {
  if (should_run_) return;
  if (thread_.joinable()) thread_.join();  // a stopped thread that has not ended yet
  should_run_ = true;
  thread_ = std::thread([this] { Run(); });
}

void FallbackAckThread::Stop() {
  {
    // The flag changes under the lock so that it cannot fall between the loop's check and its
    // sleep; the wake-up would then be missed and Stop would wait out the tick.
    std::lock_guard guard(wake_lock_);
    should_run_ = false;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

bool FallbackAckThread::Step() {
  if (!should_run_) return false;
  std::shared_ptr<TarvicPeer> peer = current_peer_();
  if (peer && (!queue_running_() || peer->ConnectionTime() - peer->LastSendTime() > kQuietMs)) {
    peer->SendAcksOnly();
  }
  return should_run_;
}

void FallbackAckThread::Run() {
  for (;;) {
    {
      std::unique_lock guard(wake_lock_);
      if (wake_.wait_for(guard, kTick, [this] { return !should_run_; })) return;
    }
    if (!Step()) return;
  }
}

}  // namespace Network
