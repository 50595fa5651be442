#pragma once
// Fonts of the theme by name ("regular", "bold", "black"), each a file in
// assets/fonts with a fallback font for letters it lacks (what players type).
// A file named NAME.gz is a font stored deflated, read into memory when first
// needed.
// Glyphs are drawn once a size and packed into atlas pages, so a screen's
// text draws in one or two batches. Sizes are in pixels of the window.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Texture;

struct Glyph {
  Texture* texture = nullptr;  // nullptr: nothing to draw (a space)
  Rect uv;
  Vec2 size;      // pixels of the drawn glyph, placed at the pen and the line's top
  float top = 0;  // pixels from the line's top down to the picture's: negative for a mark above the ascent
  float advance = 0;  // pixels
  int face = 0;       // which face drew it, for kerning
};

class FontCache {
 public:
  static FontCache& Global();
  ~FontCache();

  // Binds a font name to files below the asset root (or absolute paths).
  void SetFont(std::string name, std::string file, std::string fallback_file);
  bool HasFont(std::string_view name) const;

  // The glyph of a letter at a pixel size, with an outline of `outline` pixels.
  const Glyph* GetGlyph(std::string_view font, int pixels, int outline, char32_t letter);
  float LineHeight(std::string_view font, int pixels);
  float Ascent(std::string_view font, int pixels);
  float Kerning(std::string_view font, int pixels, const Glyph& left, char32_t left_letter,
                char32_t right_letter);
  // Frees the glyph textures when their renderer goes.
  void DropTextures();
  // Frees every glyph with the pages that hold them (the runtime calls it
  // between two scenes, as the pictures go); each is drawn again on its next
  // use. The current renderer must be the one that made the pages.
  void DropGlyphs();
  // Changes whenever glyphs are dropped, so that laid-out text is laid out again.
  int Generation() const { return generation_; }

 private:
  struct Face;
  struct Page;
  Face* GetFace(std::string_view font, int pixels, int outline, bool fallback);
  std::unordered_map<std::string, std::pair<std::string, std::string>> files_;
  // The bytes of the deflated fonts, by path: their faces read them, so they go last.
  std::unordered_map<std::string, std::vector<unsigned char>> inflated_;
  std::unordered_map<std::string, std::unique_ptr<Face>> faces_;
  std::unordered_map<uint64_t, Glyph> glyphs_;
  std::vector<std::unique_ptr<Page>> pages_;
  int face_ids_ = 0;
  int generation_ = 0;
};

}  // namespace engine
