/*
 * Connects a component to its layout: nodes by name, fields from attributes, and methods callable
 * by name. Binder's calls return the binder so that they chain, and a bad name or value ends the
 * chain with a LayoutError. Methods are stored in the component, where Invoke finds them later.
 */
#include "engine/scene/binder.h"

#include "engine/scene/parse.h"

namespace engine {

// Returns false when no method has the name, leaving the caller to decide whether that matters.
bool Component::Invoke(std::string_view method, std::string_view argument) {
  for (auto& [name, call] : methods_)
    if (name == method) {
      call(argument);
      return true;
    }
  return false;
}

Binder::Binder(Component& component, const Attributes* attributes, std::string origin)
    : component_(component), attributes_(attributes), origin_(std::move(origin)) {}

void Binder::Fail(const std::string& message) const {
  throw LayoutError(fmt::format("{}: {} binds {}", origin_, component_.TypeName(), message));
}

// A name with a slash is looked up as a path by Find, any other by FindDescendant. A missing
// optional node still overwrites the handle, with null.
Binder& Binder::Bind(std::string_view name, Handle<Node>& out, bool optional) {
  Node& root = component_.GetNode();
  Node* found = name.find('/') != std::string_view::npos ? root.Find(name) : root.FindDescendant(name);
  if (!found && !optional) Fail(fmt::format("'{}', which is not in the layout", std::string(name)));
  out = found;
  return *this;
}

// The pointer leads into the attribute map, so it is for immediate use only.
const std::string* Binder::Attribute(std::string_view name) const {
  if (!attributes_) return nullptr;
  auto it = attributes_->find(std::string(name));
  return it == attributes_->end() ? nullptr : &it->second;
}

Binder& Binder::Field(std::string_view name, std::string& out) {
  if (auto* value = Attribute(name)) out = *value;
  return *this;
}

// An absent attribute leaves the field's default as it is. Fail throws, so a value that does not
// parse never reaches the assignment.
template <typename T, typename Parse>
static void ReadField(const Binder& binder, const std::string* value, std::string_view name, T& out,
                      Parse parse, const char* kind) {
  if (!value) return;
  auto parsed = parse(*value);
  if (!parsed)
    binder.Fail(fmt::format("field '{}' = '{}', which is not {}", std::string(name), *value, kind));
  out = *parsed;
}

Binder& Binder::Field(std::string_view name, int& out) {
  ReadField(*this, Attribute(name), name, out, parse::Int, "a whole number");
  return *this;
}
Binder& Binder::Field(std::string_view name, float& out) {
  ReadField(*this, Attribute(name), name, out, parse::Float, "a number");
  return *this;
}
Binder& Binder::Field(std::string_view name, bool& out) {
  ReadField(*this, Attribute(name), name, out, parse::Bool, "true or false");
  return *this;
}
Binder& Binder::Field(std::string_view name, Vec2& out) {
  ReadField(*this, Attribute(name), name, out, parse::Pair, "a pair of numbers");
  return *this;
}
Binder& Binder::Field(std::string_view name, Color& out) {
  ReadField(*this, Attribute(name), name, out, parse::Colour, "a colour");
  return *this;
}

// Binding a name again replaces its call in place, which keeps names unique for Invoke's first
// match.
Binder& Binder::Method(std::string name, std::function<void(std::string_view)> call) {
  for (auto& entry : component_.methods_)
    if (entry.first == name) {
      entry.second = std::move(call);
      return *this;
    }
  component_.methods_.emplace_back(std::move(name), std::move(call));
  return *this;
}

}  // namespace engine
