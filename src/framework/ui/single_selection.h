#pragma once
// One chosen among siblings: each sibling's marker child ("selected" unless
// named otherwise) shows only on the chosen one.
#include <string_view>

namespace engine {
class Node;
}

namespace framework {

class SingleSelection {
 public:
  static void Select(engine::Node& chosen, std::string_view marker = "selected");
  // Shows no marker among the children of `parent`.
  static void Clear(engine::Node& parent, std::string_view marker = "selected");
};

}  // namespace framework
