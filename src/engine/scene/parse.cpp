/*
 * Turns attribute-like text into numbers, flags, points, edges and colours, giving nullopt for
 * text that does not fit. The list forms share Floats, which splits the text and hands each piece
 * to Float. Colour also looks names up in one palette shared by the process, so SetPalette must
 * run before named colours can be read.
 */
#include "engine/scene/parse.h"

#include <charconv>
#include <vector>

namespace engine::parse {
namespace {

std::unordered_map<std::string, Color>& Palette() {
  static std::unordered_map<std::string, Color> palette;
  return palette;
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\n'))
    text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// One bad piece fails the whole list, while empty text gives an empty list; the callers decide
// whether that count is acceptable.
std::optional<std::vector<float>> Floats(std::string_view text) {
  std::vector<float> values;
  text = Trim(text);
  while (!text.empty()) {
    size_t end = text.find_first_of(" ,");
    auto value = Float(text.substr(0, end));
    if (!value) return std::nullopt;
    values.push_back(*value);
    if (end == std::string_view::npos) break;
    text = Trim(text.substr(end + 1));
    // Lets a comma follow a space: "1 , 2" is cut at the space, and the comma left in front is
    // dropped.
    if (!text.empty() && text.front() == ',') text = Trim(text.substr(1));
  }
  return values;
}

}  // namespace

std::optional<float> Float(std::string_view text) {
  text = Trim(text);
  if (text.empty()) return std::nullopt;
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must use up all the text, so "1.5x" is refused rather than read as 1.5.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<int> Int(std::string_view text) {
  text = Trim(text);
  int value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> Bool(std::string_view text) {
  text = Trim(text);
  // Empty text counts as true.
  if (text == "true" || text == "yes" || text == "1" || text.empty()) return true;
  if (text == "false" || text == "no" || text == "0") return false;
  return std::nullopt;
}

std::optional<Vec2> Pair(std::string_view text) {
  auto values = Floats(text);
  if (!values) return std::nullopt;
  // A single number serves both axes: "2" gives 2, 2.
  if (values->size() == 1) return Vec2{(*values)[0], (*values)[0]};
  if (values->size() == 2) return Vec2{(*values)[0], (*values)[1]};
  return std::nullopt;
}

std::optional<std::vector<Vec2>> Points(std::string_view text) {
  auto values = Floats(text);
  // An odd count is refused; empty text yields no points, which is still a success.
  if (!values || values->size() % 2 != 0) return std::nullopt;
  std::vector<Vec2> points;
  for (size_t i = 0; i < values->size(); i += 2) points.push_back({(*values)[i], (*values)[i + 1]});
  return points;
}

std::optional<Rect> Edges(std::string_view text) {
  auto values = Floats(text);
  if (!values) return std::nullopt;
  auto& v = *values;
  if (v.size() == 1) return Rect{v[0], v[0], v[0], v[0]};
  // Two values repeat in order: "4 8" becomes 4, 8, 4, 8.
  if (v.size() == 2) return Rect{v[0], v[1], v[0], v[1]};
  if (v.size() == 4) return Rect{v[0], v[1], v[2], v[3]};
  return std::nullopt;
}

std::optional<Color> Colour(std::string_view text) {
  text = Trim(text);
  // Names are tried before the hex form and must match exactly, case included.
  auto named = Palette().find(std::string(text));
  if (named != Palette().end()) return named->second;
  if (text.empty() || text.front() != '#') return std::nullopt;
  text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  uint32_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (text.size() == 6) return Color::Hex(value);
  // Eight digits carry alpha last: #FF000080 shifts down to FF0000, and 0x80 / 255 gives about
  // 0.5.
  return Color::Hex(value >> 8, (value & 0xFF) / 255.0f);
}

// Replaces the whole palette; earlier names are not merged in.
void SetPalette(std::unordered_map<std::string, Color> palette) { Palette() = std::move(palette); }

}  // namespace engine::parse
