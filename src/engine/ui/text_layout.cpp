/*
 * Turns marked-up text into glyphs with positions, in two passes. ParseRuns splits the text into
 * runs of one style each, using a stack of styles for nested tags. LayOutText then gathers letters
 * into a word, places the word on the current line once a space, a newline or the end closes it,
 * and moves finished lines into the block. The pen, the word width and the line top carry over
 * from run to run, so a word may change style midway.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <cctype>

#include "engine/render/font_cache.h"
#include "engine/scene/parse.h"

namespace engine {
namespace {

// A stretch of text in one style, or a single icon when sprite is not negative. The scale
// multiplies the font size of the TextStyle.
struct Run {
  std::u32string text;
  bool bold = false;
  float scale = 1;
  bool has_color = false;
  Color color;
  int sprite = -1;
};

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Markup: <color=..>, <b>, <size=N>, <sprite=N>, <noparse>, and <lt> for a
// literal "<"; unknown tags stay text.
std::vector<Run> ParseRuns(std::string_view text, bool rich, int base_pixels) {
  std::vector<Run> runs;
  struct State {
    bool bold = false;
    float scale = 1;
    bool has_color = false;
    Color color;
  };
  // Bold, colour and size tags push a copy of the top entry, so nested tags add to the style
  // around them. The first entry is the plain style and is never popped.
  std::vector<State> stack{State{}};
  std::string pending;
  // Must run before the style changes, or text already gathered would take on the new style.
  auto flush = [&] {
    if (pending.empty()) return;
    const State& s = stack.back();
    runs.push_back({DecodeUtf8(pending), s.bold, s.scale, s.has_color, s.color, -1});
    pending.clear();
  };
  size_t i = 0;
  bool literal = false;
  while (i < text.size()) {
    if (rich && text[i] == '<') {
      size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string tag = Lower(text.substr(i + 1, close - i - 1));
        std::string raw(text.substr(i + 1, close - i - 1));
        bool handled = true;
        if (tag == "lt") {
          pending.push_back('<');
        } else if (tag == "at") {
          pending.push_back('@');
        } else if (literal) {
          // Within noparse, lt, at and the closing tag still work; other tags stay as text.
          if (tag == "/noparse")
            literal = false;
          else
            handled = false;
        } else if (tag == "noparse") {
          literal = true;
        } else if (tag == "b") {
          flush();
          stack.push_back(stack.back());
          stack.back().bold = true;
        } else if (tag.rfind("color=", 0) == 0) {
          std::string value = raw.substr(6);
          if (!value.empty() && value.front() == '"') value = value.substr(1, value.size() - 2);
          if (!value.empty() && value.front() != '#') value = "#" + value;
          auto colour = parse::Colour(value);
          if (colour) {
            flush();
            stack.push_back(stack.back());
            stack.back().has_color = true;
            stack.back().color = *colour;
          } else {
            handled = false;
          }
        } else if (tag.rfind("size=", 0) == 0) {
          auto size = parse::Float(tag.substr(5));
          if (size && *size > 0) {
            flush();
            stack.push_back(stack.back());
            // Sizes are absolute and do not multiply when nested: with a base of 36, size=18 gives
            // 0.5 whatever size surrounds it.
            stack.back().scale = *size / std::max(1, base_pixels);
          } else {
            handled = false;
          }
        } else if (tag.rfind("sprite=", 0) == 0) {
          auto index = parse::Int(tag.substr(7));
          if (index) {
            flush();
            Run icon;
            icon.sprite = *index;
            icon.text = U"\uFFFC";
            runs.push_back(icon);
          } else {
            handled = false;
          }
        } else if (tag == "/b" || tag == "/color" || tag == "/size") {
          flush();
          // Ends the newest style, whichever tag opened it; a closing tag with nothing open
          // disappears without effect.
          if (stack.size() > 1) stack.pop_back();
        } else {
          handled = false;
        }
        if (handled) {
          i = close + 1;
          continue;
        }
      }
    }
    // For an unknown tag only its opening bracket is taken here, so a known tag that starts
    // further inside it is still found.
    pending.push_back(text[i]);
    ++i;
  }
  flush();
  return runs;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80           ? 1
                 : (byte >> 5) == 0x6  ? 2
                 : (byte >> 4) == 0xE  ? 3
                 : (byte >> 3) == 0x1E ? 4
                                       : 0;
    if (length == 0 || i + length > text.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t code = length == 1 ? byte : byte & (0x7F >> length);
    bool ok = true;
    for (int k = 1; k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) ok = false;
      code = (code << 6) | (next & 0x3F);
    }
    out.push_back(ok ? code : 0xFFFD);
    // After a broken sequence only the lead byte is skipped, and the bytes behind it are decoded
    // on their own.
    i += ok ? length : 1;
  }
  return out;
}

TextBlock LayOutText(std::string_view text, const TextStyle& style) {
  FontCache& fonts = FontCache::Global();
  TextBlock block;
  block.line_height = fonts.LineHeight(style.font, style.pixels);
  auto runs = ParseRuns(text, style.rich, style.pixels);

  // Words are laid out into a line, and a word that does not fit starts the next.
  struct Pending {
    PlacedGlyph glyph;
    float advance;
  };
  std::vector<PlacedGlyph> line;
  std::vector<Pending> word;
  float pen = 0, word_width = 0, line_top = 0;
  // An empty line counts too, with width 0 and a full line height. Lines are equally high,
  // whatever sizes their runs have.
  auto end_line = [&] {
    float width = 0;
    for (auto& g : line) width = std::max(width, g.position.x + (g.glyph ? g.glyph->advance : 0));
    block.line_widths.push_back(width);
    for (auto& g : line) block.glyphs.push_back(g);
    line.clear();
    pen = 0;
    line_top += block.line_height;
  };
  auto place_word = [&] {
    if (word.empty()) return;
    // With a width of 100, a word of 30 at pen 80 would reach 110, so it moves down. The test of
    // pen > 0 keeps a word that already starts a line from leaving an empty line above it.
    if (style.wrap && style.width > 0 && pen > 0 && pen + word_width > style.width) end_line();
    for (auto& p : word) {
      // A word longer than the whole width breaks by letter.
      if (style.wrap && style.width > 0 && pen > 0 && pen + p.advance > style.width &&
          word_width > style.width)
        end_line();
      // Set only now, since the line is not known until the whole word has been measured.
      p.glyph.position = {pen, line_top};
      pen += p.advance;
      line.push_back(p.glyph);
    }
    word.clear();
    word_width = 0;
  };
  char32_t previous = 0;
  const Glyph* previous_glyph = nullptr;
  for (const Run& run : runs) {
    std::string font = run.bold ? style.bold_font : style.font;
    int pixels = std::max(1, static_cast<int>(style.pixels * run.scale + 0.5f));
    for (char32_t letter : run.text) {
      if (letter == '\n') {
        place_word();
        end_line();
        previous_glyph = nullptr;
        continue;
      }
      PlacedGlyph placed;
      placed.letter = letter;
      placed.font = font;
      placed.pixels = pixels;
      placed.color = run.has_color ? run.color : style.color;
      placed.has_color = run.has_color;
      float advance = 0;
      if (run.sprite >= 0) {
        placed.sprite = run.sprite;
        advance = block.line_height;
      } else {
        placed.glyph = fonts.GetGlyph(font, pixels, 0, letter);
        advance = placed.glyph ? placed.glyph->advance : 0;
        if (previous_glyph && placed.glyph) {
          float kern = fonts.Kerning(font, pixels, *previous_glyph, previous, letter);
          // Kerning adjusts the gap before this letter. While the previous letter is still in the
          // word, its advance changes and word_width must follow; once it is placed, the pen moves
          // instead.
          if (!word.empty()) {
            word.back().advance += kern;
            word_width += kern;
          } else {
            pen += kern;
          }
        }
      }
      previous = letter;
      previous_glyph = placed.glyph;
      bool space = letter == ' ' || letter == '\t';
      if (space) {
        // The space itself is placed without a width check, so it can hang past the edge, and it
        // is the next word that wraps.
        place_word();
        placed.position = {pen, line_top};
        pen += advance;
        line.push_back(placed);
      } else {
        word.push_back({placed, advance});
        word_width += advance;
      }
    }
  }
  // No newline closes the last word and line, so they are finished here. Empty text therefore
  // gives one line of width 0.
  place_word();
  end_line();
  float width = 0;
  for (float w : block.line_widths) width = std::max(width, w);
  block.size = {width, line_top};
  return block;
}

}  // namespace engine
