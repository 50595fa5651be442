/*
 * Splits a "Component.Method" text once, then looks for its receiver afresh on every call.
 */
#include "engine/ui/layout_call.h"

#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/services/log.h"

namespace engine {

LayoutCall::LayoutCall(const std::string& target) {
  if (target.empty()) return;
  auto dot = target.find('.');
  // Splits at the first dot, so "Tab", ".Show" and "Tab." are rejected.
  if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
    throw std::invalid_argument("'" + target + "' is not Component.Method");
  type_ = target.substr(0, dot);
  method_ = target.substr(dot + 1);
}

void LayoutCall::Call(const Node& from, std::string_view argument) const {
  if (Empty()) return;
  // A component of the right type whose Invoke returns false does not end the search, which goes
  // on upwards.
  for (const Node* node = &from; node; node = node->Parent())
    for (const auto& component : node->Components())
      if (component->TypeName() == type_ && component->Invoke(method_, argument)) return;
  Log::Error("UI", "{}: '{}' calls {}.{}, which nothing above it binds", from.Origin(), from.Name(), type_,
             method_);
}

}  // namespace engine
