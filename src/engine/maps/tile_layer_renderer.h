#pragma once
// Draws one tile layer of a map from its node (the layer's top left corner),
// tile by tile through the sprite cache, so a layer's tiles share their
// tileset's texture and go out in one batch. Only tiles in view are drawn.
// A tileset without a picture (or whose picture is missing) draws its tiles
// as flat squares of its "color" property.
#include <string>
#include <vector>

#include "engine/maps/tiled_map.h"
#include "engine/render/world_order.h"
#include "engine/ui/graphic.h"

namespace engine {

class TileLayerRenderer : public Graphic, public WorldOrder {
 public:
  QC_COMPONENT(TileLayerRenderer)
  TileLayerRenderer() { raycast_target_ = false; }

  // `sprites` holds each tileset's picture as a sprite cache path (or empty),
  // in the order of `map.tilesets`.
  void SetLayer(const TiledMap& map, const TiledMap::Layer& layer, std::vector<std::string> sprites);
  int TileCount() const;  // tiles that are not empty
  void Draw(DrawList& list, const Affine& world, Color tint) override;

 private:
  int width_ = 0, height_ = 0;
  Vec2 tile_size_;  // world units
  std::vector<uint32_t> tiles_;
  std::vector<TiledMap::Tileset> tilesets_;
  std::vector<std::string> sprites_;
  std::vector<Color> colors_;
  float opacity_ = 1;
};

}  // namespace engine
