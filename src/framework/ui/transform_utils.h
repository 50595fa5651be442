#pragma once
// Stretches a screen element over its parent.
namespace engine {
class Node;
}

namespace framework {

struct TransformUtils {
  // Puts `child` under `parent`, keeping its world place, then anchors it to
  // the parent's corners with no margin, so that it covers the parent
  // exactly. A node without a rectangle is left alone.
  static void FitToParent(engine::Node& child, engine::Node& parent);
  static void FitToParent(engine::Node& child);
};

}  // namespace framework
