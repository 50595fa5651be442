#pragma once
// A note that a controller's handler serves an event of a kind and name. C++
// has no annotations a program can read back, so the note is a value the
// controller declares beside its handler, for a reader of the code and for
// any table that wants to list the handlers:
//
//   static constexpr HandleUIEventAttribute kOnClaim{HandlerType::EVN_VIEW_HANDLER, "claim"};
//   void OnClaim(const std::vector<std::any>& parameters);
//
// Nothing in the game reads it.
#include <string_view>

#include "framework/core/handler_type.h"

namespace framework {

struct HandleUIEventAttribute {
  HandlerType EventType = HandlerType::EVN_VIEW_HANDLER;
  std::string_view Name;
};

}  // namespace framework
