/*
 * Stores the colour and tests hits against the node's whole local rectangle.
 */
#include "engine/ui/graphic.h"

#include "engine/scene/node.h"

namespace engine {

void Graphic::SetColor(Color color) { color_ = color; }

bool Graphic::HitTest(Vec2 local) const { return GetNode().LocalRect().Contains(local); }

}  // namespace engine
