#pragma once
// Layout elements of physics, so that templates and stages declare bodies
// and shapes in XML. Sizes are the element's `size` (world units).
//
//   <body type="dynamic|kinematic|static" mass="1" gravity="3"
//         freeze-rotation="true" never-sleep="true" interpolate="true"
//         collider="box|circle|none" ...collider attributes...>
//     a body with (by default) a box collider on the same node
//   <box size="w h" offset="x y" trigger="false" one-way="false" friction="0"/>
//   <circle radius="0.5" offset trigger one-way friction/>
//   <polygon points="x y x y x y ..." offset trigger one-way friction/>
//     colliders on child nodes; they belong to the nearest body above them,
//     or stand alone as static shapes
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"

namespace engine {

void RegisterPhysics(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
