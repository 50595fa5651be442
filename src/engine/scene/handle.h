#pragma once
// Checked references to scene objects, components and entities.
//
// Every `Object` owns an anchor that lives as long as any handle to it. When
// the object is destroyed the anchor is cleared, so a handle then tests false,
// and using it throws `DeadHandleError` instead of touching freed memory. A
// handle stays a valid map key after its target is gone (it compares by
// anchor), which singletons, pools and waiting lists rely on.
#include <memory>
#include <stdexcept>
#include <string>

namespace engine {

class DeadHandleError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class Object;

struct Anchor {
  Object* target = nullptr;
};

class Object {
 public:
  Object() : anchor_(std::make_shared<Anchor>(Anchor{this})) {}
  // A copy is a new object with an anchor of its own.
  Object(const Object&) : Object() {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object() { anchor_->target = nullptr; }

  const std::shared_ptr<Anchor>& SharedAnchor() const { return anchor_; }
  // Cuts every handle before the object is torn down.
  void Invalidate() { anchor_->target = nullptr; }
  bool IsLive() const { return anchor_->target != nullptr; }

 private:
  std::shared_ptr<Anchor> anchor_;
};

template <typename T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : anchor_(target ? target->SharedAnchor() : nullptr) {}
  template <typename U>
  requires std::is_convertible_v<U*, T*> Handle(const Handle<U>& other) : anchor_(other.SharedAnchor()) {}

  explicit operator bool() const { return anchor_ && anchor_->target; }
  // The target, or nullptr when it is gone.
  T* Get() const { return *this ? static_cast<T*>(anchor_->target) : nullptr; }
  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }
  void Reset() { anchor_.reset(); }

  const std::shared_ptr<Anchor>& SharedAnchor() const { return anchor_; }
  template <typename U>
  bool operator==(const Handle<U>& o) const {
    return anchor_ == o.SharedAnchor();
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  template <typename U>
  bool operator<(const Handle<U>& o) const {
    return anchor_ < o.SharedAnchor();
  }

 private:
  T& Checked() const {
    if (!*this) throw DeadHandleError(anchor_ ? "use of a destroyed object" : "use of an empty handle");
    return *static_cast<T*>(anchor_->target);
  }
  std::shared_ptr<Anchor> anchor_;
};

// Handles dynamic_cast across the hierarchy of targets.
template <typename T, typename U>
Handle<T> HandleCast(const Handle<U>& h) {
  return Handle<T>(dynamic_cast<T*>(h.Get()));
}

}  // namespace engine

template <typename T>
struct std::hash<engine::Handle<T>> {
  size_t operator()(const engine::Handle<T>& h) const { return std::hash<void*>()(h.SharedAnchor().get()); }
};
