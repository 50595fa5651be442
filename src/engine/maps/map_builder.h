#pragma once
// Builds the nodes of a map under a parent: one node a layer, in the map's
// order. Tile layers get a TileLayerRenderer; hidden ones are built inactive.
// Each object of an object layer becomes a node at its place with a
// MapObject, its type as tag, and (unless its "collider" property is false)
// a static collider: a box for a rectangle or a tile, a circle for an
// ellipse, a polygon for a polygon. A tile object also draws its tile over
// its rectangle (unless its layer or itself is hidden). Properties of the object, else of its layer:
//   layer     physics layer, by number or by name
//   trigger   a trigger rather than solid ground
//   one_way   a platform solid only from above
//   sorting_order (tile layers, and layers of tile objects) the world sorting order
#include <string>
#include <vector>

#include "engine/maps/tiled_map.h"

namespace engine {

class Node;

class MapBuilder {
 public:
  // `map_path` is the map's path below the asset root ("maps/arena.tmj"),
  // from which tileset pictures are found. Throws MapError for an unknown
  // physics layer.
  static Node& Build(const TiledMap& map, const std::string& map_path, Node& parent);
  // The sprite cache path of a tileset's picture ("art/tiles/ground"), or
  // empty when it has none.
  static std::string SpritePath(const std::string& map_path, const std::string& image);

 private:
  static void BuildLayers(const TiledMap& map, const std::string& map_path,
                          const std::vector<std::string>& sprites, Node& root);
};

}  // namespace engine
