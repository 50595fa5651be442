#pragma once
// Registers the layout widgets: their components (for <component> and
// clones) and their elements.
//
//   <row> <column>  spacing, padding "l t r b", align (an anchor name:
//                   top-left, top, center, bottom-right, ...), control and
//                   expand (width | height | both | none), reverse
//   <grid>          cell "w h", spacing "x y", columns or rows, padding, align
//   <mask>          a plain node that clips its children
//   <scroll>        direction (vertical | horizontal | both), movement
//                   (elastic | clamped), inertia, wheel (units a step),
//                   layout of the content (column | row | grid | none, with
//                   that element's attributes), scrollbar, track, handle
//   <pages>         threshold (share of a page), flick (units a second), slide (seconds)
//   <dots>          pages (the name of a <pages>), on, off, dot "w h", spacing
//
// and the attributes any element may carry:
//   clip="true"                          a RectMask on the node
//   fit="horizontal|vertical|both"       a FitContent
//   minimum, preferred, flexible "w h"   a LayoutElement (-1 for none)
//   ignore-layout="true"                 a LayoutElement that leaves the flow
#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"

namespace engine {

void RegisterLayoutWidgets(LayoutLoader& loader, ComponentRegistry& registry);

}  // namespace engine
