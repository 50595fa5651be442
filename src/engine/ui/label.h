#pragma once
// Text on a node's rectangle, in a font of the theme: size in design pixels,
// colour, alignment, wrapping, an optional outline, and markup:
//   <color=#RRGGBB>..</color> (also #RRGGBBAA or without "#", either case),
//   <b>..</b>, <size=N>..</size>, <sprite=N> (an inline icon), and
//   <noparse>..</noparse> for text taken literally, and <lt> for a "<".
// Escape makes player text literal inside markup.
// A text that starts with "@" is a term key, looked up in the current
// language and looked up again when the language changes.
#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

class Label : public Graphic {
 public:
  QC_COMPONENT(Label)
  enum class Align { Left, Center, Right };
  enum class VerticalAlign { Top, Middle, Bottom };

  void SetText(std::string text);
  const std::string& Text() const { return text_; }  // as set, "@KEY" included
  // The text shown: the term's text for a key.
  std::string ShownText() const;
  void SetFont(std::string font) {
    font_ = std::move(font);
    Changed();
  }
  void SetSize(float size) {
    size_ = size;
    Changed();
  }
  float Size() const { return size_; }
  void SetBold(bool bold) {
    bold_ = bold;
    Changed();
  }
  void SetAlign(Align align, VerticalAlign vertical = VerticalAlign::Middle);
  void SetWrap(bool wrap) {
    wrap_ = wrap;
    Changed();
  }
  // Shrinks the size (down to `min_size`) until the text fits its rectangle.
  void SetAutoSize(float min_size) {
    min_size_ = min_size;
    Changed();
  }
  void SetOutline(bool on, Color color = Color::Hex(0x1B1638), float width = 3);
  // Shows the text exactly as set, with no markup and no term look-up: what
  // a player typed.
  void SetLiteral(bool literal) {
    literal_ = literal;
    rich_ = !literal;
    Changed();
  }
  void SetRich(bool rich) {
    rich_ = rich;
    Changed();
  }
  // Width and height the text needs, unwrapped or wrapped at `width`, in design pixels.
  Vec2 PreferredSize(float width = 0) const;

  // Wraps player text so markup in it shows as typed.
  static std::string Escape(std::string_view text);
  // How terms are looked up; the application sets it to its localisation.
  static void SetTermLookup(std::function<std::string(std::string_view key)> lookup);
  // Whether a term exists; used by the asset test.
  static void SetTermCheck(std::function<bool(std::string_view key)> check);
  static bool TermExists(std::string_view key);

  void Draw(DrawList& list, const Affine& world, Color tint) override;
  bool HitTest(Vec2 local) const override;
  // Whether the text ran past its rectangle when last drawn (clipped or overlapping).
  bool Overflowed() const { return overflowed_; }

 private:
  // The text laid out at the last draw, kept while nothing that shapes it changes.
  const TextBlock& LaidOut(const std::string& shown, const TextStyle& style);
  // What shapes a layout, as one text: a layout is kept while it stays the same.
  static std::string LayoutKey(const std::string& shown, const TextStyle& style);
  bool overflowed_ = false;
  std::string layout_key_;
  TextBlock layout_;
  // The last size asked for, kept likewise: a layout pass may ask every frame,
  // and a long text takes long to lay out.
  mutable std::string size_key_;
  mutable Vec2 preferred_size_;
  void Changed();
  std::string text_;
  std::string font_ = "regular";
  float size_ = 36;
  float min_size_ = 0;
  bool bold_ = false;
  bool wrap_ = false;
  bool rich_ = true;
  bool literal_ = false;
  bool outline_ = false;
  Color outline_color_ = Color::Hex(0x1B1638);
  float outline_width_ = 3;
  Align align_ = Align::Center;
  VerticalAlign vertical_ = VerticalAlign::Middle;
};

}  // namespace engine
