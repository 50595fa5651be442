#pragma once
// Layout elements of the world's drawing.
//
//   <sprite sprite="art/props/crate" size="w h" color="#FFFFFF" mode="simple|sliced|tiled"
//           flip="x|y|xy" order="0" solid="false" sprite-pivot="0.5 0.5"/>
//     a picture in world units (its own size when `size` is left out)
//   <world-text text="Name" font-size="0.3" color outline outline-width align order/>
//     text in world units, centred on the node unless it has a size
//   <line points="x y x y ..." width="0.1" color world-space="true" order/>
//     a polyline; its points are world units unless world-space is false
//   <camera z="-10" fov="60"/>
//     the main camera; its child elements travel with it
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"

namespace engine {

void RegisterWorldDrawing(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
