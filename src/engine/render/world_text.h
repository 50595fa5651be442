#pragma once
// Text in the world (names over heroes, damage numbers): a label whose sizes
// are world units, centred on its node unless the node has a rectangle.
// Markup works as on labels, <sprite=N> icons included. It draws in the
// world's sorting order and does not catch the pointer.
#include "engine/render/world_order.h"
#include "engine/ui/label.h"

namespace engine {

class WorldText : public Label, public WorldOrder {
 public:
  QC_COMPONENT(WorldText)
  static constexpr float kDefaultSize = 0.3f;  // world units, a line's letter size
  WorldText();
};

}  // namespace engine
