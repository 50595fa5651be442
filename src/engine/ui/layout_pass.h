#pragma once
// Sizes and places the children of layout groups (row, column, grid) and the
// nodes that fit their content. The runtime's late hook calls `RunIfDirty`,
// which lays out the scenes in a frame where something changed; code that
// needs the result at once (a chat that scrolls to its newest line right
// after adding it) calls `RunNow`.
//
// A pass works one axis at a time, widths first, so that wrapped text knows
// its width before it is asked for its height. On each axis it measures
// inside out (children before their group) and then places outside in (a
// group sizes its children before they lay out their own). Nodes that are
// inactive are skipped. The pass writes rectangles directly: what it moves
// does not mark the layout dirty again.
#include "engine/scene/node.h"
#include "engine/ui/layout_axis.h"

namespace engine {

class Runtime;

class LayoutPass {
 public:
  // The late hook's work: when something marked the layout dirty since the
  // last call, lays out every loaded scene and the persistent one.
  static void RunIfDirty(Runtime& runtime);
  // Lays out the tree below `root`; `root` keeps its own place.
  static void Run(Node& root);
  // Lays out `node` now, starting from the outermost group whose sizes depend
  // on it, so that the change travels up through enclosing groups.
  static void RunNow(Node& node);

  // What a node asks for along an axis: its layout element's values where
  // set, else its text's size, else its group's measure, else its rectangle
  // (with a layout element: the rectangle as first measured, see there).
  // Inside a pass a group's measure is the one just taken.
  static AxisSizes Sizes(const Node& node, Axis axis);
  // The preferred width and height of `node`, measuring its tree now.
  static Vec2 PreferredSize(Node& node);

  // Puts `child` at `start` from its parent's left (horizontal) or top
  // (vertical) edge with `size` along that axis, anchoring it to that edge.
  static void Place(Node& child, Axis axis, float start, float size);
  // Sets the node's size along one axis, keeping its anchors and pivot.
  static void Resize(Node& node, Axis axis, float size);
  // Asks for a pass at the end of this frame (a layout setting changed).
  static void MarkDirty();
  // Sets a layout setting, asking for a pass only when that changes it.
  template <typename T>
  static void Change(T& setting, const T& value) {
    if (setting == value) return;
    setting = value;
    MarkDirty();
  }
};

}  // namespace engine
