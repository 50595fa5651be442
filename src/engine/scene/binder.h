#pragma once
// Binds a component to its layout: named nodes and widgets below the
// component's node, fields from the attributes of its layout element, and
// methods that widget events and animation events may call by name. A name
// that is missing or of the wrong kind fails the load with the file and line
// of the element. On a clone only nodes, widgets and methods are bound again,
// so the copy's references point into the copy.
#include <fmt/format.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_map>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace engine {

class LayoutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Binder {
 public:
  using Attributes = std::unordered_map<std::string, std::string>;
  // `attributes` is null when binding a clone: fields keep their copied values.
  Binder(Component& component, const Attributes* attributes, std::string origin);

  // A node by name anywhere below the component's node, or by a path of
  // names ("Info/Price"). Required unless `optional`.
  Binder& Bind(std::string_view name, Handle<Node>& out, bool optional = false);
  template <typename T>
  Binder& Bind(std::string_view name, Handle<T>& out, bool optional = false) {
    Handle<Node> node;
    Bind(name, node, optional);
    out = nullptr;
    if (!node) return *this;
    T* found = node->GetComponent<T>();
    if (!found && !optional) Fail(fmt::format("'{}' has no {}", std::string(name), typeid(T).name()));
    out = found;
    return *this;
  }

  // Fields from the element's attributes; absent ones keep their value.
  Binder& Field(std::string_view name, std::string& out);
  Binder& Field(std::string_view name, int& out);
  Binder& Field(std::string_view name, float& out);
  Binder& Field(std::string_view name, bool& out);
  Binder& Field(std::string_view name, Vec2& out);
  Binder& Field(std::string_view name, Color& out);

  // A method that layouts and animations may call by name.
  Binder& Method(std::string name, std::function<void(std::string_view argument)> call);

  [[noreturn]] void Fail(const std::string& message) const;

 private:
  const std::string* Attribute(std::string_view name) const;
  Component& component_;
  const Attributes* attributes_;
  std::string origin_;
};

}  // namespace engine
