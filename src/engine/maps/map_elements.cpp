/*
 * Registers a layout element that loads a map file and has its nodes built under the element's own
 * node.
 */
#include "engine/maps/map_elements.h"

#include "engine/maps/map_builder.h"
#include "engine/maps/tiled_map.h"

namespace engine {

void RegisterMaps(LayoutLoader& loader) {
  // The handler holds the loader by reference, so the loader must outlive it.
  loader.AddElement("map", [&loader](ElementContext& context) {
    std::string source = context.Text("src");
    if (source.empty()) context.Fail("a map needs src=\"maps/NAME.tmj\"");
    try {
      MapBuilder::Build(TiledMap::Load(loader.AssetPath(source)), source, context.GetNode());
    } catch (const MapError& error) {
      context.Fail(error.what());
    }
  });
}

}  // namespace engine
