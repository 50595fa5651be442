#pragma once
// The child nodes that controls are made of: a check mark, a track, a caret.
// Each is a plain node with a rectangle and an Image or a Label, made by the
// control's layout element and found again by name when needed, so that a
// cloned control uses the parts of its own copy.
#include <string>
#include <string_view>

#include "engine/scene/node.h"

namespace engine {

class Image;
class Label;

class WidgetPart {
 public:
  // Anchors spanning the parent, inset by `left`, `bottom`, `right`, `top`.
  static RectLayout Stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // A point anchor with the pivot on it, `size` in local units.
  static RectLayout Pinned(Vec2 anchor, Vec2 pivot, Vec2 size, Vec2 offset = {});

  static Node& Add(Node& parent, std::string name, const RectLayout& layout);
  // An image part; an empty `sprite` with `solid` draws its colour.
  static Image& AddImage(Node& parent, std::string name, const RectLayout& layout, std::string sprite,
                         bool sliced = true);
  static Label& AddLabel(Node& parent, std::string name, const RectLayout& layout, std::string text);

  // The part of that name among the direct children, with its component.
  template <typename T>
  static T* Get(const Node& owner, std::string_view name) {
    Node* part = owner.Find(name);
    return part ? part->GetComponent<T>() : nullptr;
  }
};

}  // namespace engine
