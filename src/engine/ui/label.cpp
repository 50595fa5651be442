/*
 * Draws a text as one quad per glyph and reports the size it needs. ShownText yields the string, a
 * TextStyle describes how to shape it, and LayOutText turns both into a block of placed glyphs.
 * PreferredSize and Draw each keep their own last result under a LayoutKey, because one works in
 * design pixels and the other in window pixels. Setters that affect the size mark the node's
 * layout dirty. The term functions are shared by all labels.
 */
#include "engine/ui/label.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/render/draw_list.h"
#include "engine/render/font_cache.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"
#include "engine/scene/node.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// A static inside the function is built on first use, so the look-up can be set whatever the order
// of static initialisation.
std::function<std::string(std::string_view)>& TermLookup() {
  static std::function<std::string(std::string_view)> lookup;
  return lookup;
}
std::function<bool(std::string_view)>& TermCheck() {
  static std::function<bool(std::string_view)> check;
  return check;
}

// Window pixels a local unit of the node, from its world transform and the view.
float PixelsPerUnit(const Affine& world, const View& view) {
  // The length of (a, b) stays the same when the node is rotated: a quarter turn at scale 2 with
  // 1.5 pixels per unit still gives 3. Only this one axis is measured.
  return std::sqrt(world.a * world.a + world.b * world.b) * view.pixels_per_unit;
}

}  // namespace

void Label::SetTermLookup(std::function<std::string(std::string_view)> lookup) {
  TermLookup() = std::move(lookup);
}
void Label::SetTermCheck(std::function<bool(std::string_view)> check) { TermCheck() = std::move(check); }
// With no check installed every key counts as existing.
bool Label::TermExists(std::string_view key) { return !TermCheck() || TermCheck()(key); }

// Setting the same text again asks for no layout pass, so callers may do it every frame.
void Label::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Changed();
}

// The look-up runs on every call, and both caches are keyed by its result, so a language change
// needs no SetText. A lone "@" is shown as it is, and so is a key while no look-up is set.
std::string Label::ShownText() const {
  if (!literal_ && text_.size() > 1 && text_[0] == '@' && TermLookup())
    return TermLookup()(std::string_view(text_).substr(1));
  return text_;
}

void Label::SetAlign(Align align, VerticalAlign vertical) {
  align_ = align;
  vertical_ = vertical;
  Changed();
}

// The outline does not call Changed: it is drawn around letters already placed and is no part of a
// LayoutKey.
void Label::SetOutline(bool on, Color color, float width) {
  outline_ = on;
  outline_color_ = color;
  outline_width_ = width;
}

void Label::Changed() {
  if (HasNode()) GetNode().MarkLayoutDirty();
}

std::string Label::Escape(std::string_view text) {
  // Every "<" of the text becomes <lt>, so nothing in it can open or close a
  // tag, and every "@" <at>, so a text that begins with one is never taken
  // for a term key ("@ROOM_READY" as a nickname).
  std::string out;
  out.reserve(text.size() + 8);
  for (char c : text) {
    if (c == '<')
      out += "<lt>";
    else if (c == '@')
      out += "<at>";
    else
      out += c;
  }
  return out;
}

// Measures at the full size_, ignoring the auto-size minimum. The width only wraps the text when
// wrapping is on.
Vec2 Label::PreferredSize(float width) const {
  TextStyle style;
  style.font = bold_ ? "bold" : font_;
  style.pixels = std::max(1, static_cast<int>(size_ + 0.5f));
  style.rich = rich_;
  style.wrap = wrap_ && width > 0;
  style.width = width;
  const std::string shown = ShownText();
  std::string key = LayoutKey(shown, style);
  if (key != size_key_) {
    preferred_size_ = LayOutText(shown, style).size;
    size_key_ = std::move(key);
  }
  return preferred_size_;
}

// The style's colour is left out on purpose of reuse: Draw applies color_ itself, so recolouring
// needs no new layout. Alignment is absent too, being applied per line in Draw. The font cache's
// generation is included, so a new generation discards kept layouts. "Hi" might give
// "2|regular|36|true|false|0|Hi".
std::string Label::LayoutKey(const std::string& shown, const TextStyle& style) {
  return fmt::format("{}|{}|{}|{}|{}|{}|{}", FontCache::Global().Generation(), style.font, style.pixels,
                     style.rich, style.wrap, style.width, shown);
}

bool Label::HitTest(Vec2 local) const { return GetNode().LocalRect().Contains(local); }

// The reference is to layout_, which the next call with another key overwrites.
const TextBlock& Label::LaidOut(const std::string& shown, const TextStyle& style) {
  std::string key = LayoutKey(shown, style);
  if (key != layout_key_) {
    layout_ = LayOutText(shown, style);
    layout_key_ = std::move(key);
  }
  return layout_;
}

void Label::Draw(DrawList& list, const Affine& world, Color tint) {
  std::string shown = ShownText();
  // Cleared before the early returns, so an emptied label stops reporting an overflow.
  overflowed_ = false;
  if (shown.empty()) return;
  Rect rect = GetNode().LocalRect();
  float ppu = PixelsPerUnit(world, list.GetView());
  // Everything below divides by ppu, which a node scaled to zero would make 0.
  if (ppu <= 0) return;
  TextStyle style;
  style.font = bold_ ? "bold" : font_;
  style.rich = rich_;
  style.wrap = wrap_;
  style.width = rect.width * ppu;
  style.color = color_;
  float size = size_;
  const TextBlock* laid_out = nullptr;
  // Tries smaller sizes until the block fits. From 36 with a minimum of 30 it tries 36, 32.4 and
  // then 30, as 29.16 is raised to the minimum. It stops there even if the text still overflows. A
  // minimum of 0 allows one try.
  for (;;) {
    style.pixels = std::max(1, static_cast<int>(size * ppu + 0.5f));
    laid_out = &LaidOut(shown, style);
    const TextBlock& block = *laid_out;
    // A line's height includes the font's leading, so a block may be a few
    // pixels taller than its box without the letters leaving it.
    bool fits = block.size.x <= rect.width * ppu + 1 && block.size.y <= rect.height * ppu * 1.25f + 1;
    overflowed_ = !fits;
    if (fits || min_size_ <= 0 || size <= min_size_) break;
    size = std::max(min_size_, size * 0.9f);
  }
  const TextBlock& block = *laid_out;
  // Place the block inside the rectangle, in local units with y up.
  float block_height = block.size.y / ppu;
  // The y of the block's top edge. In the middle case, a block 20 high in a rectangle 40 high at y
  // 0 gets 30, leaving 10 above and below.
  float top = vertical_ == VerticalAlign::Top      ? rect.y + rect.height
              : vertical_ == VerticalAlign::Bottom ? rect.y + block_height
                                                   : rect.y + (rect.height + block_height) / 2;
  int outline = outline_ ? std::max(1, static_cast<int>(outline_width_ * ppu + 0.5f)) : 0;
  FontCache& fonts = FontCache::Global();
  // Left edge of a line in local units; each line is aligned by its own width.
  auto line_left = [&](size_t line) {
    float width = (line < block.line_widths.size() ? block.line_widths[line] : 0) / ppu;
    return align_ == Align::Left    ? rect.x
           : align_ == Align::Right ? rect.x + rect.width - width
                                    : rect.x + (rect.width - width) / 2;
  };
  // Draws one glyph from its pixel position in the block, where y runs down. The inset moves an
  // outline glyph left and up by the outline's width, so that it surrounds its letter.
  auto emit = [&](const Glyph* glyph, Vec2 pixel_top_left, float inset, Color color) {
    if (!glyph || !glyph->texture) return;
    size_t line = static_cast<size_t>(std::max(0.0f, pixel_top_left.y / std::max(1.0f, block.line_height)));
    float x = line_left(line) + (pixel_top_left.x - inset) / ppu;
    float y = top - (pixel_top_left.y - inset + glyph->top) / ppu;
    float w = glyph->size.x / ppu, h = glyph->size.y / ppu;
    const Vec2 corners[4] = {list.ToPixels(world.Apply({x, y - h})),
                             list.ToPixels(world.Apply({x + w, y - h})),
                             list.ToPixels(world.Apply({x + w, y})), list.ToPixels(world.Apply({x, y}))};
    list.Quad(glyph->texture, corners, glyph->uv, color * tint);
  };
  // All rings are drawn before the first letter, so no ring covers a neighbouring letter.
  if (outline > 0) {
    for (const auto& placed : block.glyphs) {
      if (placed.sprite >= 0 || placed.letter == ' ') continue;
      const Glyph* ring = fonts.GetGlyph(placed.font, placed.pixels, outline, placed.letter);
      emit(ring, placed.position, static_cast<float>(outline),
           outline_color_.WithAlpha(outline_color_.a * color_.a));
    }
  }
  for (const auto& placed : block.glyphs) {
    if (placed.sprite >= 0) {
      // Inline icons are pictures named ui/icons/N.
      if (!Renderer::Exists()) continue;
      const Sprite* icon = Renderer::Current().Sprites().Get("ui/icons/" + std::to_string(placed.sprite));
      if (!icon) continue;
      // A square of the line's height, from the line's top, advancing by as much.
      Glyph as_glyph;
      as_glyph.texture = icon->texture;
      as_glyph.uv = icon->uv;
      as_glyph.size = {block.line_height, block.line_height};
      as_glyph.advance = block.line_height;
      // White keeps the picture's own colours, while the label's alpha still fades it.
      emit(&as_glyph, placed.position, 0, Color::White().WithAlpha(color_.a));
      continue;
    }
    // A colour from markup replaces the label's but is still faded by it: alpha 0.5 in a label at
    // 0.5 gives 0.25.
    Color color = placed.has_color ? placed.color.WithAlpha(placed.color.a * color_.a) : color_;
    emit(placed.glyph, placed.position, 0, color);
  }
}

}  // namespace engine
