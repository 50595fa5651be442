#pragma once
// A map as saved by the Tiled editor in its JSON format (.tmj), read without
// drawing or physics so that the server reads the same file. Supported:
// orthogonal maps of fixed size; tile layers as arrays or uncompressed
// base64; object layers with rectangles, ellipses, points, polygons,
// polylines and tiles;
// group layers (flattened, offsets added); tilesets embedded or in .tsj
// files, each one image; custom properties on the map, layers, objects and
// tilesets. Anything else is refused with the file named.
//
// Coordinates are kept as the file has them: pixels, y down from the map's
// top left. ToWorld turns them into world units, y up, with the map's bottom
// left at the origin.
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class MapError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TiledMap {
 public:
  // Custom properties as text: numbers in shortest form, booleans "true" / "false".
  class Properties {
   public:
    void Set(std::string name, std::string value);
    const std::string* Find(std::string_view name) const;
    std::string Text(std::string_view name, const std::string& fallback = {}) const;
    float Number(std::string_view name, float fallback) const;
    bool Flag(std::string_view name, bool fallback) const;
    const std::vector<std::pair<std::string, std::string>>& All() const { return values_; }

   private:
    std::vector<std::pair<std::string, std::string>> values_;  // in file order
  };

  struct Object {
    int id = 0;
    std::string name;
    std::string type;  // the object's type or class: the tag of what is built from it
    // Pixels: the top left of a rectangle or ellipse, the bottom left of a
    // tile, the origin of a polygon.
    Vec2 position;
    Vec2 size;           // pixels
    float rotation = 0;  // degrees, clockwise, about `position`
    // A tile object is a rectangle that shows the tile `gid` (flip flags included) stretched over it.
    enum class Shape { Rectangle, Ellipse, Point, Polygon, Polyline, Tile } shape = Shape::Rectangle;
    uint32_t gid = 0;
    std::vector<Vec2> points;  // polygon and polyline points, pixels from `position`
    bool visible = true;
    Properties properties;
  };

  struct Layer {
    enum class Kind { Tiles, Objects } kind = Kind::Tiles;
    std::string name;
    bool visible = true;
    float opacity = 1;
    Vec2 offset;  // pixels
    Properties properties;
    // Tile layers: width x height global tile ids, row by row from the top;
    // 0 is empty. The top bits are Tiled's flip flags (see kFlipMask).
    int width = 0, height = 0;
    std::vector<uint32_t> tiles;
    // Object layers
    std::vector<Object> objects;
  };

  struct Tileset {
    int first_gid = 1;
    std::string name;
    std::string image;  // as written, relative to the map's folder; may be empty
    int image_width = 0, image_height = 0;
    int tile_width = 0, tile_height = 0;
    int columns = 0, tile_count = 0, margin = 0, spacing = 0;
    Properties properties;
    // The tile's pixel rectangle in the image (x, y from its top left).
    Rect TileRect(int index) const;
  };

  static constexpr uint32_t kFlipMask = 0xF0000000u;
  static constexpr uint32_t kFlipHorizontal = 0x80000000u;
  static constexpr uint32_t kFlipVertical = 0x40000000u;

  // Reads a file (and the tileset files it names); throws MapError with the
  // file's path and what is wrong.
  static TiledMap Load(const std::string& path);
  // Reads the text of a map; `origin` names it in errors and locates the
  // tileset files, which `read` fetches (by default from disk).
  static TiledMap Parse(std::string_view text, const std::string& origin,
                        std::function<std::string(const std::string& path)> read = {});

  int width = 0, height = 0;            // tiles
  int tile_width = 0, tile_height = 0;  // pixels
  Properties properties;
  std::vector<Layer> layers;  // bottom first, as drawn
  std::vector<Tileset> tilesets;

  // The map's "pixels_per_unit" property, else 100.
  float PixelsPerUnit() const;
  Vec2 PixelSize() const {
    return {static_cast<float>(width * tile_width), static_cast<float>(height * tile_height)};
  }
  Vec2 ToWorld(Vec2 pixels) const;
  // The tileset of a global tile id (flip flags ignored), or nullptr.
  const Tileset* TilesetFor(uint32_t gid) const;
};

}  // namespace engine
