#pragma once
// What a request's handle shares with the transfer thread. Internal to the
// HTTP client: game code holds an HttpRequest.
#include <atomic>
#include <chrono>
#include <functional>
#include <string>

#include "engine/services/http_request.h"

namespace engine {

struct HttpExchange {
  std::string url;
  std::chrono::milliseconds time_out{0};
  // Main thread only: run once with the answer, then released.
  std::function<void(const HttpResult&)> on_done;
  // Set by the handle on the main thread; the transfer thread stops the
  // transfer, and the main thread drops an answer already on its way.
  std::atomic<bool> cancelled{false};
  // Main thread only; filled when the answer arrives.
  HttpResult result;
};

}  // namespace engine
