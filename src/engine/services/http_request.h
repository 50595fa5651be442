#pragma once
// One HTTP GET on its way, and its answer. The handle belongs to whoever asked:
// when it is destroyed or cancelled, the answer is dropped and the callback
// never runs, so an answer cannot reach a screen that is gone. Main thread only.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct HttpResult {
  bool done = false;
  int status = 0;     // the HTTP status; 0 when no answer came
  std::string error;  // empty on success; what went wrong, a status of 400 and up included
  std::string body;   // the bytes as received (for a failed status, the server's page)

  bool Succeeded() const { return done && error.empty(); }
  std::string_view Text() const { return body; }
  std::span<const uint8_t> Bytes() const {
    return {reinterpret_cast<const uint8_t*>(body.data()), body.size()};
  }
};

struct HttpExchange;

class HttpRequest {
 public:
  HttpRequest() = default;
  explicit HttpRequest(std::shared_ptr<HttpExchange> exchange);
  ~HttpRequest();
  HttpRequest(HttpRequest&& other) noexcept = default;
  // Cancels the request this handle held before.
  HttpRequest& operator=(HttpRequest&& other) noexcept;
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  // Drops the answer and stops the transfer; the callback will not run. Safe
  // to call at any time, also from inside the callback.
  void Cancel();
  // Started, not yet answered and not cancelled.
  bool IsPending() const;
  bool IsDone() const;
  // The answer once IsDone(); before that a result with `done` false.
  const HttpResult& Result() const;

 private:
  std::shared_ptr<HttpExchange> exchange_;
};

}  // namespace engine
