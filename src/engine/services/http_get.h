#pragma once
// HTTP GET that never blocks the game: transfers run on one background thread
// and every answer arrives on the main thread through MainThreadQueue, at the
// engine's next Drain(). Only http and https addresses are fetched, redirects
// included. Certificates are checked.
#include <chrono>
#include <functional>
#include <string>

#include "engine/services/http_request.h"

namespace engine {

class HttpGet {
 public:
  using Callback = std::function<void(const HttpResult&)>;
  static constexpr std::chrono::milliseconds kDefaultTimeOut{30000};

  // Main thread. Starts fetching `url`; `on_done` (may be empty) runs on the
  // main thread with the answer, never inside this call, unless the returned
  // handle was destroyed or cancelled first. A transfer that takes longer
  // than `time_out` in all fails with an error.
  static HttpRequest Start(std::string url, Callback on_done = {},
                           std::chrono::milliseconds time_out = kDefaultTimeOut);
  // Stops every transfer and the background thread (at quit). Their answers
  // are dropped. A later Start() starts the thread again.
  static void Shutdown();
  // Transfers not yet finished, cancelled ones not yet stopped included.
  static int Active();
};

}  // namespace engine
