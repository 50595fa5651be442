#pragma once
// Reads the recipe format described in docs/assets.md. Every mistake is a
// RecipeError naming the file and line.
#include <string>
#include <string_view>

#include "synth/recipe.h"

namespace synth {

// `file` is only used in messages.
Recipe ParseRecipe(std::string_view text, const std::string& file);
Recipe LoadRecipe(const std::string& path);

// A note name such as "A4", "F#3" or "Bb2" in Hz; nothing when it is not one.
std::optional<double> NoteFrequency(std::string_view name);

}  // namespace synth
