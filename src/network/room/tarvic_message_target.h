#pragma once
// A component that hears the room layer's by-name notifications
// (TarvicNetworkingMessage names such as "OnJoinedRoom") with their
// parameters: one parameter arrives alone, several as a
// std::vector<std::any>, none as an empty std::any.
#include <any>
#include <span>
#include <string_view>

namespace Network {

class TarvicMessageTarget {
 public:
  virtual ~TarvicMessageTarget() = default;
  // The names this component answers to.
  virtual std::span<const std::string_view> TarvicMethods() const = 0;
  virtual void OnTarvicMessage(std::string_view name, const std::any& parameters) = 0;
};

}  // namespace Network
