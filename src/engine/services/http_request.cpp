#include "engine/services/http_request.h"

#include "engine/services/http_exchange.h"

namespace engine {

HttpRequest::HttpRequest(std::shared_ptr<HttpExchange> exchange) : exchange_(std::move(exchange)) {}

HttpRequest::~HttpRequest() { Cancel(); }

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
  if (this != &other) {
    Cancel();
    exchange_ = std::move(other.exchange_);
  }
  return *this;
}

void HttpRequest::Cancel() {
  if (!exchange_) return;
  if (!exchange_->result.done) {
    exchange_->cancelled = true;
    // Release what the callback holds now rather than when the transfer stops.
    // Inside the callback itself the function has already been moved out.
    exchange_->on_done = nullptr;
  }
  exchange_.reset();
}

bool HttpRequest::IsPending() const { return exchange_ && !exchange_->result.done; }
bool HttpRequest::IsDone() const { return exchange_ && exchange_->result.done; }

const HttpResult& HttpRequest::Result() const {
  static const HttpResult none;
  return exchange_ ? exchange_->result : none;
}

}  // namespace engine
