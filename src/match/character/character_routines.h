#pragma once
// The routine host on a hero's body: the hero's timed work (effects,
// bubbles, timers, the heroes' skills) runs here, so it lives through the
// hero's death and respawn but ends, quietly, with the body's scene.
#include "engine/scene/component.h"

namespace Ravok::Controller {

class CharacterRoutines : public engine::Component {
 public:
  QC_COMPONENT(CharacterRoutines)
};

}  // namespace Ravok::Controller
