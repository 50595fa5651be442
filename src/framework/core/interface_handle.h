#pragma once
// A checked reference to an object known by one of its interfaces (a view
// under ILobbyView, a manager under ScreenRegistry). When the object is a
// scene object or component, the reference tests false once it is destroyed
// and using it throws engine::DeadHandleError, as engine::Handle does; any
// other object is taken to outlive the reference.
#include "engine/scene/handle.h"

namespace framework {

template <typename Interface>
class InterfaceHandle {
 public:
  InterfaceHandle() = default;
  InterfaceHandle(std::nullptr_t) {}
  explicit InterfaceHandle(Interface* target)
      : target_(target), alive_(dynamic_cast<engine::Object*>(target)), object_(alive_ != nullptr) {}

  explicit operator bool() const { return target_ && (!object_ || alive_); }
  // The target, or nullptr when there is none or it is gone.
  Interface* Get() const { return *this ? target_ : nullptr; }
  Interface* operator->() const { return &Checked(); }
  Interface& operator*() const { return Checked(); }
  void Reset() { *this = InterfaceHandle(); }

 private:
  Interface& Checked() const {
    if (!*this)
      throw engine::DeadHandleError(target_ ? "use of a destroyed object" : "use of an empty handle");
    return *target_;
  }
  Interface* target_ = nullptr;
  engine::Handle<engine::Object> alive_;
  bool object_ = false;
};

}  // namespace framework
