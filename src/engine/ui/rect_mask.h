#pragma once
// Clips what its node and the nodes below it draw to the node's rectangle,
// and keeps the pointer from hitting what is clipped away (see clip.h).
// The renderer honours it; a disabled mask clips nothing. Element <mask>, or
// clip="true" on any element.
#include "engine/scene/component.h"

namespace engine {

class RectMask : public Component {
 public:
  QC_COMPONENT(RectMask)
};

}  // namespace engine
