#pragma once
// The layout element of maps, so that a stage or match scene names its map
// as data:
//
//   <map src="maps/arena.tmj"/>
//     builds the map (see MapBuilder) as a child of the element's node; the
//     path is below the asset root, where maps live in maps/
#include "engine/scene/layout_loader.h"

namespace engine {

void RegisterMaps(LayoutLoader& loader);

}  // namespace engine
