#include "server/server_clock.h"

namespace server {

ServerClock::ServerClock()
    : source_([started = std::chrono::steady_clock::now()] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                     started);
      }) {}

ServerClock::ServerClock(Source source) : source_(std::move(source)) {
  if (!source_) *this = ServerClock();
}

ServerClock::TimerId ServerClock::After(std::chrono::milliseconds delay, std::function<void()> call) {
  TimerId id = next_id_++;
  timers_.emplace(std::make_pair(Now() + delay, id), std::move(call));
  return id;
}

bool ServerClock::Cancel(TimerId id) {
  for (auto it = timers_.begin(); it != timers_.end(); ++it) {
    if (it->first.second == id) {
      timers_.erase(it);
      return true;
    }
  }
  return false;
}

void ServerClock::RunDue() {
  std::chrono::milliseconds now = Now();
  // One at a time from the front, so that a timer set or cancelled by a
  // call is seen at once.
  while (!timers_.empty() && timers_.begin()->first.first <= now) {
    std::function<void()> call = std::move(timers_.begin()->second);
    timers_.erase(timers_.begin());
    call();
  }
}

}  // namespace server
