#pragma once
// Reading values from layout attributes: "12.5", "100 40", "#FFC53D",
// "#FFC53D80", "true". Colours may also be names of the theme's palette,
// which the theme installs with SetPalette.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/math.h"

namespace engine::parse {

std::optional<float> Float(std::string_view text);
std::optional<int> Int(std::string_view text);
std::optional<bool> Bool(std::string_view text);
// One number for both axes, or two.
std::optional<Vec2> Pair(std::string_view text);
// Points as "x y x y ...": an even count of numbers.
std::optional<std::vector<Vec2>> Points(std::string_view text);
// Four numbers: "left top right bottom" (one number for all four).
std::optional<Rect> Edges(std::string_view text);
std::optional<Color> Colour(std::string_view text);
void SetPalette(std::unordered_map<std::string, Color> palette);

}  // namespace engine::parse
