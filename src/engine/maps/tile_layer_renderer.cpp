/*
 * Keeps its own copy of a layer's tile grid and its map's tilesets, and draws the cells in view as
 * quads. SetLayer fills the state that Draw reads; picture paths and colours sit in lists that
 * share the tileset list's index. Draw brings the window's corners into the layer's space, turns
 * them into a range of columns and rows, and finds the tileset of each filled cell by its global
 * id.
 */
#include "engine/maps/tile_layer_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/parse.h"

namespace engine {
namespace {

// Tiles of a tileset without a picture: the cream of the house palette.
constexpr uint32_t kPlainTile = 0xFFF4DC;

Color TileColor(const TiledMap::Properties& properties) {
  std::string text = properties.Text("color");
  // Tiled writes colours as #AARRGGBB, people as #RRGGBB.
  if (text.size() == 9 && text[0] == '#') {
    // With "#80FF0000" the top byte 0x80 gives an alpha of 128 / 255, about 0.5, and the lower
    // three bytes give the colour 0xFF0000.
    uint32_t argb = static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16));
    return Color::Hex(argb & 0xFFFFFF, ((argb >> 24) & 0xFF) / 255.0f);
  }
  if (text.size() == 7 && text[0] == '#')
    return Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
  return Color::Hex(kPlainTile);
}

}  // namespace

void TileLayerRenderer::SetLayer(const TiledMap& map, const TiledMap::Layer& layer,
                                 std::vector<std::string> sprites) {
  width_ = layer.width;
  height_ = layer.height;
  tiles_ = layer.tiles;
  tilesets_ = map.tilesets;
  sprites_ = std::move(sprites);
  // Draw indexes this list by tileset, so a short list is padded with empty paths, which draw as
  // flat squares.
  sprites_.resize(tilesets_.size());
  colors_.clear();
  for (const auto& tileset : tilesets_) {
    try {
      colors_.push_back(TileColor(tileset.properties));
    } catch (const std::exception&) {
      // Digits that stoul refuses fall back to the plain colour; one entry is still pushed for the
      // tileset, or later colours would shift to the wrong one.
      colors_.push_back(Color::Hex(kPlainTile));
    }
  }
  float ppu = map.PixelsPerUnit();
  tile_size_ = {map.tile_width / ppu, map.tile_height / ppu};
  opacity_ = layer.opacity;
}

int TileLayerRenderer::TileCount() const {
  return static_cast<int>(std::count_if(tiles_.begin(), tiles_.end(),
                                        [](uint32_t gid) { return (gid & ~TiledMap::kFlipMask) != 0; }));
}

void TileLayerRenderer::Draw(DrawList& list, const Affine& world, Color tint) {
  // A size of zero would divide by zero below and give clamp an upper bound under its lower one.
  if (width_ <= 0 || height_ <= 0 || tile_size_.x <= 0 || tile_size_.y <= 0) return;
  Color color = (color_ * tint).WithAlpha(color_.a * tint.a * opacity_);
  // The rows and columns in view: the window's corners in the layer's space.
  const View& view = list.GetView();
  Affine to_layer = world.Inverse();
  Vec2 a = to_layer.Apply(view.ToWorld({0, 0}));
  Vec2 b = to_layer.Apply(view.ToWorld({static_cast<float>(view.width), static_cast<float>(view.height)}));
  auto clamp_column = [&](float x) {
    return std::clamp(static_cast<int>(std::floor(x / tile_size_.x)), 0, width_ - 1);
  };
  auto clamp_row = [&](float y) {
    // Rows count downwards while y grows upwards, hence the minus: y at -2.5 tile heights falls in
    // row 2. Clamping keeps the index inside the grid.
    return std::clamp(static_cast<int>(std::floor(-y / tile_size_.y)), 0, height_ - 1);
  };
  int first_column = clamp_column(std::min(a.x, b.x)), last_column = clamp_column(std::max(a.x, b.x));
  // The larger y is the higher edge on the layer, so it gives the first row.
  int first_row = clamp_row(std::max(a.y, b.y)), last_row = clamp_row(std::min(a.y, b.y));
  SpriteCache* cache = Renderer::Exists() ? &Renderer::Current().Sprites() : nullptr;
  for (int row = first_row; row <= last_row; ++row)
    for (int column = first_column; column <= last_column; ++column) {
      uint32_t gid = tiles_[static_cast<size_t>(row) * width_ + column];
      uint32_t id = gid & ~TiledMap::kFlipMask;
      if (id == 0) continue;
      size_t set = tilesets_.size();
      // The tilesets ascend by first id, so the last one that starts at or below the id owns it:
      // with starts 1 and 65, id 64 belongs to the first and id 70 to the second.
      for (size_t i = 0; i < tilesets_.size(); ++i)
        if (static_cast<uint32_t>(tilesets_[i].first_gid) <= id) set = i;
      if (set == tilesets_.size()) continue;
      const TiledMap::Tileset& tileset = tilesets_[set];
      float x = column * tile_size_.x, y = -(row + 1) * tile_size_.y;
      const Vec2 corners[4] = {list.ToPixels(world.Apply({x, y})),
                               list.ToPixels(world.Apply({x + tile_size_.x, y})),
                               list.ToPixels(world.Apply({x + tile_size_.x, y + tile_size_.y})),
                               list.ToPixels(world.Apply({x, y + tile_size_.y}))};
      const Sprite* sprite = cache && !sprites_[set].empty() ? cache->Get(sprites_[set]) : nullptr;
      if (!sprite || tileset.image_width <= 0 || tileset.image_height <= 0) {
        list.Quad(nullptr, corners, {0, 0, 1, 1}, color * colors_[set]);
        continue;
      }
      Rect pixels = tileset.TileRect(static_cast<int>(id) - tileset.first_gid);
      // The picture may be only a part of its texture, so the tile's share of the picture is
      // scaled into the sprite's own rectangle: a tile at pixel 32 of a 256 pixel picture starts
      // an eighth of the way across it.
      Rect uv{sprite->uv.x + sprite->uv.width * (pixels.x / tileset.image_width),
              sprite->uv.y + sprite->uv.height * (pixels.y / tileset.image_height),
              sprite->uv.width * (pixels.width / tileset.image_width),
              sprite->uv.height * (pixels.height / tileset.image_height)};
      // A negative extent mirrors the tile.
      if (gid & TiledMap::kFlipHorizontal) uv = {uv.x + uv.width, uv.y, -uv.width, uv.height};
      if (gid & TiledMap::kFlipVertical) uv = {uv.x, uv.y + uv.height, uv.width, -uv.height};
      list.Quad(sprite->texture, corners, uv, color);
    }
}

}  // namespace engine
