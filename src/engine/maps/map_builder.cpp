/*
 * Turns a parsed Tiled map into a tree of nodes: a root named after the file, a child for each
 * layer and, in object layers, a child for each object. Build resolves the tileset pictures, then
 * BuildLayers adds renderers, MapObject components and colliders. Map data is in pixels with y
 * down, while the nodes use world units with y up, so offsets, points and rotations change sign on
 * the way. An error while the layers are built removes the whole root before it reaches the
 * caller.
 */
#include "engine/maps/map_builder.h"

#include <charconv>

#include "engine/maps/map_object.h"
#include "engine/maps/tile_layer_renderer.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/polygon_collider.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// A property of the object, else of its layer.
const std::string* Inherited(const TiledMap::Object& object, const TiledMap::Layer& layer,
                             std::string_view name) {
  if (const std::string* own = object.properties.Find(name)) return own;
  return layer.properties.Find(name);
}

bool InheritedFlag(const TiledMap::Object& object, const TiledMap::Layer& layer, std::string_view name,
                   bool fallback) {
  // Asks whether the property exists first, so an object's explicit false wins over a true on its
  // layer.
  if (object.properties.Find(name)) return object.properties.Flag(name, fallback);
  return layer.properties.Flag(name, fallback);
}

int PhysicsLayer(const std::string& text, const std::string& where) {
  int number = -1;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be a number in range: "3" is layer 3 if there are that many, while "3a"
  // or a number out of range is looked up as a name.
  if (error == std::errc() && end == text.data() + text.size() && number >= 0 &&
      number < PhysicsLayers::kCount)
    return number;
  int named = PhysicsLayers::Global().Find(text);
  if (named < 0) throw MapError(where + ": no physics layer '" + text + "'");
  return named;
}

void AddCollider(const TiledMap& map, const TiledMap::Object& object, const TiledMap::Layer& layer,
                 Node& node) {
  float ppu = map.PixelsPerUnit();
  Vec2 size = object.size / ppu;
  Collider* collider = nullptr;
  switch (object.shape) {
    case TiledMap::Object::Shape::Rectangle: {
      if (size.x <= 0 || size.y <= 0) return;
      auto& box = node.AddComponent<BoxCollider>();
      box.SetSize(size);
      // At 32 pixels per unit a 64 by 32 pixel rectangle has size (2, 1) and its centre at (1,
      // -0.5).
      box.SetOffset({size.x / 2, -size.y / 2});  // the node is the top left corner
      collider = &box;
      break;
    }
    case TiledMap::Object::Shape::Tile: {
      if (size.x <= 0 || size.y <= 0) return;
      auto& box = node.AddComponent<BoxCollider>();
      box.SetSize(size);
      box.SetOffset({size.x / 2, size.y / 2});  // the node is the bottom left corner
      collider = &box;
      break;
    }
    case TiledMap::Object::Shape::Ellipse: {
      if (size.x <= 0 || size.y <= 0) return;
      auto& circle = node.AddComponent<CircleCollider>();
      // The mean of the two half axes, as the collider is a circle: an ellipse of 2 by 1 units
      // gets radius 0.75, and a true circle keeps its own.
      circle.SetRadius((size.x + size.y) / 4);
      circle.SetOffset({size.x / 2, -size.y / 2});
      collider = &circle;
      break;
    }
    case TiledMap::Object::Shape::Polygon: {
      std::vector<Vec2> points;
      // Points stay relative to the object's node; only the scale and the direction of y change.
      for (Vec2 p : object.points) points.push_back({p.x / ppu, -p.y / ppu});
      auto& polygon = node.AddComponent<PolygonCollider>();
      polygon.SetPoints(std::move(points));
      collider = &polygon;
      break;
    }
    case TiledMap::Object::Shape::Point:
    // These shapes enclose no area and get no collider, so they leave before the flags below need
    // one.
    case TiledMap::Object::Shape::Polyline: return;
  }
  collider->SetTrigger(InheritedFlag(object, layer, "trigger", false));
  collider->SetOneWay(InheritedFlag(object, layer, "one_way", false));
}

// A tile object's picture: its tile stretched over the object, drawn as a
// one-tile layer from the object's top left.
void AddTile(const TiledMap& map, const TiledMap::Object& object, const TiledMap::Layer& layer,
             const std::vector<std::string>& sprites, Node& node) {
  if (object.size.x <= 0 || object.size.y <= 0 || map.tile_width <= 0 || map.tile_height <= 0) return;
  Node& tile = node.AddChild("tile");
  // The object's node is at its bottom left but a layer draws down from its top left, so the child
  // moves up by the object's height.
  tile.SetLocalPosition({0, object.size.y / map.PixelsPerUnit()});
  // The layer draws its cell at the map's tile size; a 64 pixel wide object on a map of 32 pixel
  // tiles is scaled by 2.
  tile.SetScale({object.size.x / static_cast<float>(map.tile_width),
                 object.size.y / static_cast<float>(map.tile_height)});
  TiledMap::Layer one;
  one.width = one.height = 1;
  one.tiles = {object.gid};
  one.opacity = layer.opacity;
  auto& renderer = tile.AddComponent<TileLayerRenderer>();
  renderer.SetLayer(map, one, sprites);
  renderer.SetSortingOrder(static_cast<int>(layer.properties.Number("sorting_order", 0)));
  // Hides just the picture: the object's own node stays active, and its collider with it.
  tile.SetActive(layer.visible && object.visible);
}

}  // namespace

std::string MapBuilder::SpritePath(const std::string& map_path, const std::string& image) {
  if (image.empty()) return {};
  // Resolve "../" against the map's folder, then drop the extension.
  std::vector<std::string> parts;
  // With no slash in the map path, npos + 1 wraps to 0 and the folder part is empty.
  // "maps/a/town.tmx" with "../tiles/grass.png" joins to "maps/a/../tiles/grass.png" and ends as
  // "maps/tiles/grass".
  std::string joined = map_path.substr(0, map_path.find_last_of('/') + 1) + image;
  size_t start = 0;
  while (start <= joined.size()) {
    size_t slash = joined.find('/', start);
    std::string part = joined.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    if (part == "..") {
      // A ".." with no folder left to climb is dropped.
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  std::string path;
  for (const auto& part : parts) path += (path.empty() ? "" : "/") + part;
  auto dot = path.find_last_of('.');
  // Cuts at the last dot only when no slash follows it, so the dot in "v1.2/grass" is kept.
  if (dot != std::string::npos && path.find('/', dot) == std::string::npos) path.resize(dot);
  return path;
}

Node& MapBuilder::Build(const TiledMap& map, const std::string& map_path, Node& parent) {
  std::string name = map_path.substr(map_path.find_last_of('/') + 1);
  // Cuts at the first dot: "maps/town.tmx" gives a root named "town".
  Node& root = parent.AddChild(name.substr(0, name.find('.')));
  // Nodes are built inactive and woken together, so colliders enter the
  // world with their final shape and layer.
  bool was_active = root.ActiveSelf();
  root.SetActive(false);
  std::vector<std::string> sprites;
  for (const auto& tileset : map.tilesets) {
    std::string sprite = SpritePath(map_path, tileset.image);
    // A missing picture still adds an empty string, which keeps the list in step with map.tilesets
    // by index.
    sprites.push_back(!sprite.empty() && SpriteCache::Exists(sprite) ? sprite : std::string());
  }
  try {
    BuildLayers(map, map_path, sprites, root);
  } catch (...) {
    // A bad physics layer name throws midway; without this the parent would keep a half-built map.
    root.DestroyNow();
    throw;
  }
  root.SetActive(was_active);
  return root;
}

void MapBuilder::BuildLayers(const TiledMap& map, const std::string& map_path,
                             const std::vector<std::string>& sprites, Node& root) {
  for (const TiledMap::Layer& layer : map.layers) {
    Node& node = root.AddChild(layer.name);
    if (layer.kind == TiledMap::Layer::Kind::Tiles) {
      node.SetLocalPosition(map.ToWorld(layer.offset));
      auto& renderer = node.AddComponent<TileLayerRenderer>();
      renderer.SetLayer(map, layer, sprites);
      renderer.SetSortingOrder(static_cast<int>(layer.properties.Number("sorting_order", 0)));
      // Tile layers follow the editor's visibility, unlike the object layers below.
      node.SetActive(layer.visible);
      continue;
    }
    // Object layers collide even when hidden in the editor.
    for (const TiledMap::Object& object : layer.objects) {
      std::string where = map_path + ": object " + std::to_string(object.id);
      // Named after the object, else its type, else plain "object".
      Node& made =
          node.AddChild(object.name.empty() ? (object.type.empty() ? "object" : object.type) : object.name);
      made.SetLocalPosition(map.ToWorld(object.position + layer.offset));
      // Tiled turns clockwise with y down; with y up the same turn needs the opposite sign.
      made.SetRotation(-object.rotation);
      made.SetTag(object.type);
      // Set before AddCollider runs, so the collider is added to a node that already has its
      // physics layer.
      if (const std::string* physics_layer = Inherited(object, layer, "layer"))
        made.SetLayer(PhysicsLayer(*physics_layer, where));
      made.AddComponent<MapObject>(object);
      if (object.shape == TiledMap::Object::Shape::Tile) AddTile(map, object, layer, sprites, made);
      // Objects collide by default; a "collider" property of false on the object or its layer
      // turns that off.
      if (InheritedFlag(object, layer, "collider", true)) AddCollider(map, object, layer, made);
    }
  }
}

}  // namespace engine
