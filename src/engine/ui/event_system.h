#pragma once
// Turns pointer input (mouse and fingers, in window pixels) into widget
// events: a press goes to the topmost graphic under it that catches the
// pointer, and each event to the nearest component at or above that node
// that handles its kind. A press and release on the same target without a
// drag is a click; moving past a small threshold starts a drag, which goes to
// the nearest drag handler. Hidden, collapsed and clipped nodes are not hit.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {

class Display;
class Node;
class Component;

class EventSystem {
 public:
  explicit EventSystem(Display& display);
  static EventSystem* Current();

  void PointerDown(int pointer, Vec2 screen);
  void PointerMove(int pointer, Vec2 screen);
  void PointerUp(int pointer, Vec2 screen);
  void Scroll(Vec2 screen, float steps);

  // Where every pointer that is down is now, in window pixels, by pointer
  // id: each finger, and the mouse while its button is held.
  std::vector<Vec2> PointerPositions() const;
  // A window point in the canvases' design units (where their nodes lie).
  Vec2 ToCanvas(Vec2 screen) const;
  // The topmost node that catches the pointer at a window point, or nullptr.
  Node* HitTest(Vec2 screen) const;
  // Whether the node (a widget) can be pressed at its centre: visible, not
  // covered by another, and interactable. Used by the driver.
  bool Reachable(Node& node, std::string* why = nullptr) const;
  // Called on every press before it is dispatched (the focused text field drops focus).
  void SetPressHook(std::function<void(Node* pressed)> hook) { press_hook_ = std::move(hook); }
  static constexpr float kDragThreshold = 12;  // window pixels
  // False under a group that is not interactable: such widgets see no presses.
  static bool Interactable(const Node& node);

 private:
  struct Pointer {
    Handle<Node> pressed;  // the node hit by the press
    Handle<Component> press_target, drag_target, hover_target;
    Vec2 press_screen, screen, last_world, press_world;
    bool dragging = false;
  };
  Display& display_;
  std::map<int, Pointer> pointers_;
  std::function<void(Node*)> press_hook_;
};

}  // namespace engine
