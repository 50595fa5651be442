/*
 * Finds a component type by name and runs the factory or copier stored for it; an unknown name
 * throws.
 */
#include "engine/scene/component_registry.h"

#include <stdexcept>

namespace engine {

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
  auto it = entries_.find(std::string(name));
  if (it == entries_.end()) throw std::invalid_argument("unknown component '" + std::string(name) + "'");
  return it->second.make();
}

std::unique_ptr<Component> ComponentRegistry::Clone(const Component& component) const {
  auto it = entries_.find(std::string(component.TypeName()));
  // The copier is empty for a type that is not copy constructible, so a registered type can fail
  // here too.
  if (it == entries_.end() || !it->second.copy)
    throw std::invalid_argument("component '" + std::string(component.TypeName()) + "' cannot be cloned");
  return it->second.copy(component);
}

ComponentRegistry& ComponentRegistry::Global() {
  static ComponentRegistry registry;
  return registry;
}

}  // namespace engine
