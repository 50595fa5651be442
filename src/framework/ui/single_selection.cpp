/*
 * Switches the marker found in each child of one parent; a child without such a marker is passed
 * over.
 */
#include "framework/ui/single_selection.h"

#include "engine/scene/node.h"

namespace framework {

void SingleSelection::Select(engine::Node& chosen, std::string_view marker) {
  engine::Node* parent = chosen.Parent();
  // A root node has no siblings to compare with, so its marker stays as it was.
  if (!parent) return;
  for (const auto& sibling : parent->Children())
    if (engine::Node* mark = sibling->Find(marker)) mark->SetActive(sibling.get() == &chosen);
}

void SingleSelection::Clear(engine::Node& parent, std::string_view marker) {
  for (const auto& child : parent.Children())
    if (engine::Node* mark = child->Find(marker)) mark->SetActive(false);
}

}  // namespace framework
