#pragma once
// What a contact handler is told about the other side of a contact. The
// pointers are valid for the call only: keep a Handle to hold on to them.
#include <string>

#include "engine/scene/math.h"
#include "engine/scene/node.h"

namespace engine {

class Collider;

struct Contact {
  Collider* collider = nullptr;  // the receiver's own collider
  Collider* other = nullptr;     // the collider it met
  bool trigger = false;          // either side is a trigger
  Vec2 point;                    // world units: the first contact point (the other's position for triggers)
  Vec2 normal;                   // unit vector from the receiver towards the other (zero for triggers)

  Node& OtherNode() const;      // the other collider's node
  Node& OtherBodyNode() const;  // where the other side's contacts are reported
  const std::string& OtherTag() const { return OtherNode().Tag(); }
  // A component of the other side: on its collider's node, else on its body's node.
  template <typename T>
  T* OtherComponent() const {
    if (T* found = OtherNode().GetComponent<T>()) return found;
    return OtherBodyNode().GetComponent<T>();
  }
};

}  // namespace engine
