#pragma once
// A member that a copy of its owner does not take over: links to other nodes
// or components, focus, drag state. Components are copied when a layout
// clones a node, and such a link would point into the original; the copy
// starts from the default value and finds its own.
#include <utility>

namespace engine {

template <typename T>
class Uncopied {
 public:
  Uncopied() = default;
  explicit Uncopied(T value) : value_(std::move(value)) {}
  Uncopied(const Uncopied&) : value_() {}
  Uncopied& operator=(const Uncopied&) { return *this; }
  Uncopied& operator=(T value) {
    value_ = std::move(value);
    return *this;
  }

  T& operator*() { return value_; }
  const T& operator*() const { return value_; }
  T* operator->() { return &value_; }
  const T* operator->() const { return &value_; }

 private:
  T value_{};
};

}  // namespace engine
