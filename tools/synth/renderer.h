#pragma once
// Turns a recipe into samples and brings them to the recipe's loudness.
#include "synth/audio_buffer.h"
#include "synth/recipe.h"

namespace synth {

AudioBuffer Render(const Recipe& recipe);

}  // namespace synth
