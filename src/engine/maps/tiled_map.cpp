/*
 * Turns the JSON text of a map into a TiledMap and answers questions about its properties, tile
 * ids and coordinates. Load reads the file and hands its text to Parse, which checks the map's
 * header, then reads the tilesets and last the layers through one Reader. The Reader carries the
 * file name used in errors and the function that fetches tileset files. Tilesets are sorted by
 * first id before the map is returned, and the lookup by tile id relies on that order.
 */
#include "engine/maps/tiled_map.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/services/number_format.h"

namespace engine {
namespace {

using Json = nlohmann::json;

constexpr float kDefaultPixelsPerUnit = 100;

// Opened as binary so that the bytes reach the parser unchanged on every platform.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw MapError(path + ": cannot be read");
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The folder of a path, with a trailing slash (empty for none).
std::string FolderOf(const std::string& path) {
  auto slash = path.find_last_of('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Two kinds of access: Field and Int insist on a value and fail with the file and place named,
// while Float, Text and Bool quietly use a fallback when the key is missing or holds another type.
struct Reader {
  std::string origin;
  std::function<std::string(const std::string&)> read;

  [[noreturn]] void Fail(const std::string& what) const { throw MapError(origin + ": " + what); }

  const Json& Field(const Json& object, const char* name, const std::string& where) const {
    auto it = object.find(name);
    if (it == object.end()) Fail(where + " has no \"" + name + "\"");
    return *it;
  }
  int Int(const Json& object, const char* name, const std::string& where) const {
    const Json& value = Field(object, name, where);
    // The JSON library holds 32.0 as a floating point number, so it is refused here although its
    // value is whole.
    if (!value.is_number_integer()) Fail(where + ": \"" + name + "\" is not a whole number");
    return value.get<int>();
  }
  static float Float(const Json& object, const char* name, float fallback) {
    auto it = object.find(name);
    return it != object.end() && it->is_number() ? it->get<float>() : fallback;
  }
  static std::string Text(const Json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
  }
  static bool Bool(const Json& object, const char* name, bool fallback) {
    auto it = object.find(name);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
  }

  // Flattens the list of name and value pairs into text. A missing list gives no properties; an
  // entry without a name or value, or whose value is a list, an object or null, is skipped without
  // an error.
  TiledMap::Properties Properties(const Json& object) const {
    TiledMap::Properties properties;
    auto it = object.find("properties");
    if (it == object.end()) return properties;
    if (!it->is_array()) Fail("\"properties\" is not a list");
    for (const Json& property : *it) {
      std::string name = Text(property, "name");
      auto value = property.find("value");
      if (name.empty() || value == property.end()) continue;
      if (value->is_string())
        properties.Set(name, value->get<std::string>());
      else if (value->is_boolean())
        properties.Set(name, value->get<bool>() ? "true" : "false");
      else if (value->is_number_integer())
        properties.Set(name, std::to_string(value->get<int64_t>()));
      else if (value->is_number())
        properties.Set(name, NumberFormat::Shortest(value->get<double>()));
    }
    return properties;
  }

  // Gathers six bits a character and gives out a byte whenever eight are ready. "AQAAAA==" holds
  // six characters that count, 36 bits, which give the bytes 1, 0, 0, 0 and leave four bits
  // unused.
  static std::vector<uint8_t> Base64(std::string_view text) {
    std::vector<uint8_t> bytes;
    uint32_t buffer = 0;
    int bits = 0;
    for (char c : text) {
      int value = c >= 'A' && c <= 'Z'   ? c - 'A'
                  : c >= 'a' && c <= 'z' ? c - 'a' + 26
                  : c >= '0' && c <= '9' ? c - '0' + 52
                  : c == '+'             ? 62
                  : c == '/'             ? 63
                                         : -1;
      if (value < 0) continue;  // padding and line breaks
      // Old bits may run off the top of the buffer: fewer than eight are still waiting at this
      // point, so nothing needed is lost.
      buffer = (buffer << 6) | static_cast<uint32_t>(value);
      bits += 6;
      if (bits >= 8) {
        bits -= 8;
        bytes.push_back(static_cast<uint8_t>((buffer >> bits) & 0xFF));
      }
    }
    return bytes;
  }

  // Returns exactly `count` ids with their flip flags still set, from either a JSON list or base64
  // text, and fails on any other form.
  std::vector<uint32_t> Tiles(const Json& layer, const std::string& where, size_t count) const {
    const Json& data = Field(layer, "data", where);
    std::vector<uint32_t> tiles;
    if (data.is_array()) {
      for (const Json& gid : data) {
        if (!gid.is_number_unsigned() && !gid.is_number_integer())
          Fail(where + ": a tile id is not a number");
        tiles.push_back(static_cast<uint32_t>(gid.get<int64_t>()));
      }
    } else if (data.is_string()) {
      if (Text(layer, "encoding") != "base64") Fail(where + ": tile data in text must be base64");
      if (!Text(layer, "compression").empty())
        Fail(where + ": compressed tile data is not supported; save the layer as CSV or plain base64");
      auto bytes = Base64(data.get<std::string>());
      // Each id is four bytes, lowest first: 1, 0, 0, 128 give 0x80000001, tile 1 flipped
      // horizontally. The last byte is widened before its shift, as a set top bit would not fit a
      // signed int.
      for (size_t i = 0; i + 3 < bytes.size(); i += 4)
        tiles.push_back(bytes[i] | (bytes[i + 1] << 8) | (bytes[i + 2] << 16) |
                        (static_cast<uint32_t>(bytes[i + 3]) << 24));
    } else {
      Fail(where + ": \"data\" is neither a list nor text");
    }
    // Users of the layer index the grid by row and column, so a list of another length must not
    // get through.
    if (tiles.size() != count)
      Fail(fmt::format("{}: {} tiles for a {}-tile layer", where, tiles.size(), count));
    return tiles;
  }

  TiledMap::Object ReadObject(const Json& json, const std::string& where) const {
    TiledMap::Object object;
    object.id = json.value("id", 0);
    object.name = Text(json, "name");
    object.type = Text(json, "type");
    // Either key may hold the type; "type" wins when both are filled.
    if (object.type.empty()) object.type = Text(json, "class");
    object.position = {Float(json, "x", 0), Float(json, "y", 0)};
    object.size = {Float(json, "width", 0), Float(json, "height", 0)};
    object.rotation = Float(json, "rotation", 0);
    object.visible = Bool(json, "visible", true);
    object.properties = Properties(json);
    std::string name = fmt::format("{} object {}", where, object.id);
    auto points = [&](const Json& list) {
      if (!list.is_array()) Fail(name + ": its points are not a list");
      for (const Json& p : list) object.points.push_back({Float(p, "x", 0), Float(p, "y", 0)});
    };
    // Refused outright, since such an object would otherwise pass for a plain rectangle.
    if (json.contains("text") || json.contains("template"))
      Fail(name + ": text and template objects are not supported");
    // The shape follows from which key is present, tested in this order. An object with none of
    // them keeps the default, a rectangle.
    if (json.contains("gid")) {
      const Json& gid = json["gid"];
      // The id must fit 32 bits and still name a tile once the flip flags are masked off, so 0 and
      // 0x80000000 both fail.
      if (!gid.is_number_unsigned() || gid.get<uint64_t>() > 0xFFFFFFFFu ||
          (gid.get<uint32_t>() & ~TiledMap::kFlipMask) == 0)
        Fail(name + ": \"gid\" is not a tile");
      object.shape = TiledMap::Object::Shape::Tile;
      object.gid = gid.get<uint32_t>();
    } else if (Bool(json, "ellipse", false)) {
      object.shape = TiledMap::Object::Shape::Ellipse;
    } else if (Bool(json, "point", false)) {
      object.shape = TiledMap::Object::Shape::Point;
    } else if (json.contains("polygon")) {
      object.shape = TiledMap::Object::Shape::Polygon;
      points(json["polygon"]);
      if (object.points.size() < 3) Fail(name + ": a polygon needs three points");
    } else if (json.contains("polyline")) {
      object.shape = TiledMap::Object::Shape::Polyline;
      points(json["polyline"]);
    }
    return object;
  }

  // Appends the layers to `map` in file order, stepping into groups where they stand so that the
  // drawing order holds. Offsets add up on the way: a layer at 5 inside a group at 10 ends at 15.
  void ReadLayers(const Json& list, Vec2 offset, TiledMap& map) const {
    if (!list.is_array()) Fail("\"layers\" is not a list");
    for (const Json& json : list) {
      std::string type = Text(json, "type");
      std::string where = fmt::format("layer '{}'", Text(json, "name"));
      Vec2 layer_offset = offset + Vec2{Float(json, "offsetx", 0), Float(json, "offsety", 0)};
      if (type == "group") {
        ReadLayers(Field(json, "layers", where), layer_offset, map);
        continue;
      }
      TiledMap::Layer layer;
      layer.name = Text(json, "name");
      layer.visible = Bool(json, "visible", true);
      layer.opacity = Float(json, "opacity", 1);
      layer.offset = layer_offset;
      layer.properties = Properties(json);
      if (type == "tilelayer") {
        if (json.contains("chunks")) Fail(where + ": infinite maps are not supported");
        layer.kind = TiledMap::Layer::Kind::Tiles;
        layer.width = Int(json, "width", where);
        layer.height = Int(json, "height", where);
        if (layer.width < 0 || layer.height < 0) Fail(where + " has a negative size");
        // Widened before the multiplication so that a large width times height does not overflow
        // an int.
        layer.tiles = Tiles(json, where, static_cast<size_t>(layer.width) * layer.height);
      } else if (type == "objectgroup") {
        layer.kind = TiledMap::Layer::Kind::Objects;
        const Json& objects = Field(json, "objects", where);
        if (!objects.is_array()) Fail(where + ": \"objects\" is not a list");
        for (const Json& object : objects) layer.objects.push_back(ReadObject(object, where));
      } else if (type == "imagelayer") {
        continue;  // backdrops are drawn by the scene, not the map
      } else {
        Fail(where + " is of the unknown type '" + type + "'");
      }
      map.layers.push_back(std::move(layer));
    }
  }

  // Reads a tileset from the map's own entry or from the file that the entry names. The first id
  // comes from the entry in both cases, because it depends on the map that uses the tileset.
  TiledMap::Tileset ReadTileset(const Json& entry) const {
    TiledMap::Tileset tileset;
    tileset.first_gid = Int(entry, "firstgid", "a tileset");
    const Json* json = &entry;
    Json external;
    std::string where = fmt::format("the tileset at gid {}", tileset.first_gid);
    // A copy whose origin is changed for an external file, so that errors in the tileset's fields
    // name that file instead of the map.
    Reader nested = *this;
    if (entry.contains("source")) {
      std::string source = Text(entry, "source");
      if (!source.ends_with(".tsj") && !source.ends_with(".json"))
        Fail(where + ": '" + source + "' is not a JSON tileset (.tsj)");
      // The source is relative to the map: "maps/arena.tmj" with "../art/ground.tsj" reads
      // "maps/../art/ground.tsj".
      std::string path = FolderOf(origin) + source;
      try {
        external = Json::parse(read(path));
      } catch (const Json::exception& error) {
        throw MapError(path + ": " + error.what());
      }
      nested.origin = path;
      json = &external;
      where = "the tileset";
    }
    tileset.name = Text(*json, "name");
    tileset.image = Text(*json, "image");
    if (!tileset.image.empty() && entry.contains("source")) {
      // An external tileset names its image from its own folder.
      std::string source = Text(entry, "source");
      // Makes the image relative to the map's folder, as it is for an embedded tileset:
      // "../art/ground.tsj" with "ground.png" becomes "../art/ground.png".
      tileset.image = FolderOf(source) + tileset.image;
    }
    tileset.image_width = json->value("imagewidth", 0);
    tileset.image_height = json->value("imageheight", 0);
    tileset.tile_width = nested.Int(*json, "tilewidth", where);
    tileset.tile_height = nested.Int(*json, "tileheight", where);
    tileset.columns = json->value("columns", 0);
    tileset.tile_count = json->value("tilecount", 0);
    tileset.margin = json->value("margin", 0);
    tileset.spacing = json->value("spacing", 0);
    tileset.properties = nested.Properties(*json);
    if (tileset.image.empty() && json->contains("tiles") && tileset.columns == 0)
      nested.Fail(where + ": tilesets of separate pictures are not supported");
    return tileset;
  }
};

}  // namespace

// Replaces the value of a known name in its old place, so names stay unique and the order is that
// of first appearance.
void TiledMap::Properties::Set(std::string name, std::string value) {
  for (auto& [key, old] : values_)
    if (key == name) {
      old = std::move(value);
      return;
    }
  values_.emplace_back(std::move(name), std::move(value));
}

// The pointer leads into the list itself and may dangle after the next Set, which can move the
// entries.
const std::string* TiledMap::Properties::Find(std::string_view name) const {
  for (const auto& [key, value] : values_)
    if (key == name) return &value;
  return nullptr;
}

std::string TiledMap::Properties::Text(std::string_view name, const std::string& fallback) const {
  const std::string* value = Find(name);
  return value ? *value : fallback;
}

float TiledMap::Properties::Number(std::string_view name, float fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  float number = 0;
  auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), number);
  // The whole text must be a number: "1.5" gives 1.5, while "12px", an empty text or a number out
  // of range gives the fallback.
  return error == std::errc() && end == value->data() + value->size() ? number : fallback;
}

// Only these four spellings count; other text, such as "yes" or "True", gives the fallback.
bool TiledMap::Properties::Flag(std::string_view name, bool fallback) const {
  const std::string* value = Find(name);
  if (!value) return fallback;
  if (*value == "true" || *value == "1") return true;
  if (*value == "false" || *value == "0") return false;
  return fallback;
}

// `index` counts from 0 within the tileset, so callers subtract the first id. With 4 columns, 32
// pixel tiles, margin 1 and spacing 2, index 5 is column 1, row 1 and starts at (35, 35). Unknown
// columns count as one, which also avoids dividing by zero.
Rect TiledMap::Tileset::TileRect(int index) const {
  int per_row = columns > 0 ? columns : 1;
  int column = index % per_row, row = index / per_row;
  return {static_cast<float>(margin + column * (tile_width + spacing)),
          static_cast<float>(margin + row * (tile_height + spacing)), static_cast<float>(tile_width),
          static_cast<float>(tile_height)};
}

TiledMap TiledMap::Load(const std::string& path) { return Parse(ReadFile(path), path); }

TiledMap TiledMap::Parse(std::string_view text, const std::string& origin,
                         std::function<std::string(const std::string& path)> read) {
  // An empty `read` means the disk. The same function serves every external tileset, so a caller
  // can supply them from memory.
  Reader reader{origin, read ? std::move(read) : ReadFile};
  Json json;
  try {
    json = Json::parse(text);
  } catch (const Json::exception& error) {
    reader.Fail(error.what());
  }
  if (!json.is_object()) reader.Fail("not a map");
  std::string orientation = Reader::Text(json, "orientation");
  if (orientation != "orthogonal") reader.Fail("the orientation '" + orientation + "' is not orthogonal");
  if (Reader::Bool(json, "infinite", false)) reader.Fail("infinite maps are not supported");
  TiledMap map;
  map.width = reader.Int(json, "width", "the map");
  map.height = reader.Int(json, "height", "the map");
  map.tile_width = reader.Int(json, "tilewidth", "the map");
  map.tile_height = reader.Int(json, "tileheight", "the map");
  // Checked before any layer is read; the pixel size and the conversion to world units build on
  // these four values.
  if (map.width <= 0 || map.height <= 0 || map.tile_width <= 0 || map.tile_height <= 0)
    reader.Fail("the map's size is not positive");
  map.properties = reader.Properties(json);
  if (auto it = json.find("tilesets"); it != json.end()) {
    if (!it->is_array()) reader.Fail("\"tilesets\" is not a list");
    for (const Json& entry : *it) map.tilesets.push_back(reader.ReadTileset(entry));
  }
  // The tileset searches keep the last match as they go, which is the right one only in ascending
  // order.
  std::sort(map.tilesets.begin(), map.tilesets.end(),
            [](const Tileset& a, const Tileset& b) { return a.first_gid < b.first_gid; });
  reader.ReadLayers(reader.Field(json, "layers", "the map"), {}, map);
  // World coordinates are divided by this value, so zero or less is refused here once for all
  // later users.
  if (map.PixelsPerUnit() <= 0) reader.Fail("\"pixels_per_unit\" must be positive");
  return map;
}

float TiledMap::PixelsPerUnit() const { return properties.Number("pixels_per_unit", kDefaultPixelsPerUnit); }

// Flips y about the map's height: on a map 320 pixels high at 100 pixels a unit, pixel row 0
// becomes 3.2 and row 320 becomes 0.
Vec2 TiledMap::ToWorld(Vec2 pixels) const {
  float ppu = PixelsPerUnit();
  return {pixels.x / ppu, (PixelSize().y - pixels.y) / ppu};
}

// The pointer leads into this map's `tilesets`, so it holds only while that list is unchanged. No
// upper bound is checked: an id beyond the last tileset's tiles still gives that tileset, and
// nullptr means an empty cell or an id below the first tileset.
const TiledMap::Tileset* TiledMap::TilesetFor(uint32_t gid) const {
  gid &= ~kFlipMask;
  if (gid == 0) return nullptr;
  const Tileset* found = nullptr;
  for (const Tileset& tileset : tilesets)
    if (static_cast<uint32_t>(tileset.first_gid) <= gid) found = &tileset;
  return found;
}

}  // namespace engine
