#pragma once
// The freeze and bind effects that a stun hangs on a body, shared by heroes
// and offline enemies: a copy from the shared pool at the body's origin
// plays "start", then "midle" looping, then "end" once the stun's time is
// over, and goes back to the pool a second later. A body that falls below
// the map ends its effect at once. When the body, the effect or the pool
// goes (its scene unloads) the routine ends quietly.
#include <cstdint>

#include "engine/scene/handle.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"

namespace Ravok::Controller {

// The status kinds that show an effect; other kinds show none.
inline constexpr uint8_t kFreezeEffect = 0;
inline constexpr uint8_t kBindEffect = 2;
// Below this a status effect is over at once: its body fell off the map.
inline constexpr float kStatusFallenDepth = -10.0f;
// How long the closing animation plays before the copy goes back, seconds.
inline constexpr double kStatusEndSeconds = 1.0;

// Run it on a routine host that lives on `body`.
engine::Routine PlayStatusEffect(engine::Handle<engine::Node> body, uint8_t status_type, float seconds);

}  // namespace Ravok::Controller
