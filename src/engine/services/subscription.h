#pragma once
// Keeps a listener registered for as long as it lives: destroying or
// resetting it removes the listener, so a screen that is gone is never called.
// Move-only.
#include <functional>
#include <utility>

namespace engine {

class Subscription {
 public:
  Subscription() = default;
  // `remove` runs once, when the subscription ends.
  explicit Subscription(std::function<void()> remove) : remove_(std::move(remove)) {}
  ~Subscription() { Reset(); }
  Subscription(Subscription&& other) noexcept : remove_(std::exchange(other.remove_, nullptr)) {}
  Subscription& operator=(Subscription&& other) noexcept {
    if (this != &other) {
      Reset();
      remove_ = std::exchange(other.remove_, nullptr);
    }
    return *this;
  }
  Subscription(const Subscription&) = delete;
  Subscription& operator=(const Subscription&) = delete;

  void Reset() {
    if (auto remove = std::exchange(remove_, nullptr)) remove();
  }
  bool Active() const { return static_cast<bool>(remove_); }

 private:
  std::function<void()> remove_;
};

}  // namespace engine
