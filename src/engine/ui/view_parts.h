#pragma once
// The two parts of a scrolling view below its node: "viewport" (else the
// node itself), which clips, and its child "content", which moves. A copy
// starts empty and finds the parts of its own node again.
#include "engine/scene/handle.h"
#include "engine/scene/node.h"

namespace engine {

struct ViewParts {
  ViewParts() = default;
  ViewParts(const ViewParts&) {}
  ViewParts& operator=(const ViewParts&) { return *this; }

  // Whether both parts are there, looking them up below `owner` when not known.
  bool Find(Node& owner) {
    if (viewport && content) return true;
    Node* inner = owner.Find("viewport");
    if (!inner) inner = &owner;
    Node* moving = inner->Find("content");
    if (!moving) return false;
    viewport = inner;
    content = moving;
    return true;
  }

  Handle<Node> viewport, content;
};

}  // namespace engine
