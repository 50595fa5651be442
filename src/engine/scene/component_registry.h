#pragma once
// Component types by name, so that layouts can attach them and clones can
// copy them. A feature registers its components in one function that the
// application calls at start:  registry.Add<LobbyView>();
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {

class ComponentRegistry {
 public:
  using Make = std::function<std::unique_ptr<Component>()>;
  using Copy = std::function<std::unique_ptr<Component>(const Component&)>;

  template <typename T>
  void Add() {
    T probe;
    std::string name(probe.TypeName());
    Copy copy;
    if constexpr (std::is_copy_constructible_v<T>)
      copy = [](const Component& c) { return std::make_unique<T>(static_cast<const T&>(c)); };
    entries_[name] = {[] { return std::make_unique<T>(); }, copy};
  }
  bool Has(std::string_view name) const { return entries_.count(std::string(name)) > 0; }
  // A new component of that type; throws std::invalid_argument for an unknown name.
  std::unique_ptr<Component> Create(std::string_view name) const;
  // A copy of the component's own fields (not its node); throws when the type
  // is unknown or cannot be copied.
  std::unique_ptr<Component> Clone(const Component& component) const;

  static ComponentRegistry& Global();

 private:
  struct Entry {
    Make make;
    Copy copy;
  };
  std::unordered_map<std::string, Entry> entries_;
};

}  // namespace engine
