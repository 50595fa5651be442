#pragma once
// An interest area over the map: the map is cut into cells kept in a tree,
// and each cell's interest group is looked up in Map. The game's server
// decides what each player hears, so nothing places this component; it is
// kept for scenes that may carry it.
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"

namespace engine {
class Node;
}

namespace Network {

struct CellTreeNode {
  std::uint8_t Id = 0;  // the interest group
  engine::Vec2 Center;
  engine::Vec2 Size;
  std::vector<std::unique_ptr<CellTreeNode>> Childs;
};

struct CullTree {
  std::unique_ptr<CellTreeNode> RootNode;
};

class CullArea : public engine::Component {
 public:
  QC_COMPONENT(CullArea)
  CullTree& CellTree() { return cell_tree_; }
  // Interest group to the node that stands for its cell.
  std::map<std::int32_t, engine::Handle<engine::Node>>& Map() { return map_; }

 private:
  CullTree cell_tree_;
  std::map<std::int32_t, engine::Handle<engine::Node>> map_;
};

}  // namespace Network
