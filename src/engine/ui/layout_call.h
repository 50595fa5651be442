#pragma once
// A widget event bound in a layout to a component's method:
//   <toggle on_change="ToggleTab.OnToggleChange"/>
// When the event fires, the nearest component of that type at or above the
// widget's node that binds the method (in its Bind) runs it, with the event's
// value as text ("true", "0.5", "3"). Found at the time of the call, so a
// cloned widget calls into its own copy.
#include <string>
#include <string_view>

namespace engine {

class Node;

class LayoutCall {
 public:
  LayoutCall() = default;
  // "Type.Method"; empty for none. Throws std::invalid_argument when malformed.
  explicit LayoutCall(const std::string& target);

  bool Empty() const { return type_.empty(); }
  // Logs an error when no such component or method is found.
  void Call(const Node& from, std::string_view argument) const;

 private:
  std::string type_, method_;
};

}  // namespace engine
