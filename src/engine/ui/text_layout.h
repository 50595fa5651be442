#pragma once
// Lays out a label's text: markup into runs, runs into lines (wrapping at a
// width), lines into glyph positions. All in window pixels at one font size.
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

struct Glyph;

struct TextStyle {
  std::string font = "regular";
  std::string bold_font = "bold";
  int pixels = 36;  // font size in window pixels
  bool rich = true;
  bool wrap = false;
  float width = 0;  // wrap width in pixels
  Color color = Color::White();
};

struct PlacedGlyph {
  const Glyph* glyph = nullptr;
  const Glyph* outline = nullptr;  // filled in by the label when it draws an outline
  char32_t letter = 0;
  std::string font;
  int pixels = 0;
  Vec2 position;  // top left, pixels from the text block's top left, y down
  Color color;
  bool has_color = false;  // markup chose the colour
  int sprite = -1;         // an inline icon instead of a letter
};

struct TextBlock {
  std::vector<PlacedGlyph> glyphs;
  std::vector<float> line_widths;
  float line_height = 0;
  Vec2 size;  // pixels
};

// Decodes UTF-8, replacing broken sequences with U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

TextBlock LayOutText(std::string_view text, const TextStyle& style);

}  // namespace engine
