// Markup as the text layout reads it: colours in their spellings, nesting,
// unknown tags kept as text, and player text that cannot escape its place.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/font_cache.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/game_host.h"
#include "engine/ui/label.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

struct TextMarkup : ::testing::Test {
  TextMarkup() {
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    const char* font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    FontCache::Global().SetFont("regular", font, font);
    FontCache::Global().SetFont("bold", font, font);
  }
  // The letters shown, with a '*' after each one that markup coloured red.
  static std::string Shown(std::string_view text) {
    TextStyle style;
    std::string out;
    for (const PlacedGlyph& glyph : LayOutText(text, style).glyphs) {
      out += static_cast<char>(glyph.letter);
      if (glyph.has_color && glyph.color == Color::Hex(0xFF0000)) out += '*';
    }
    return out;
  }
  GameHost host{[] {
    HostOptions o;
    o.window = false;
    o.asset_root = QC_TEST_ASSETS;
    return o;
  }()};
};

TEST_F(TextMarkup, ColoursInEverySpellingNestAndUnknownTagsStayText) {
  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"a<color=#FF0000>b</color>c", "ab*c"},
      {"a<COLOR=#ff0000>b</COLOR>c", "ab*c"},
      {"<color=FF0000FF>b</color>", "b*"},
      {"<color=#FF0000><b>x<size=20>y</size></b>z</color>", "x*y*z*"},
      {"<color=nonsense>x</color>", "<color=nonsense>x"},
      {"<i>x</i>", "<i>x</i>"},
      {"1 <lt>color=#FF0000>2", "1 <color=#FF0000>2"},
  };
  for (const Case& c : cases) EXPECT_EQ(Shown(c.text), c.shown) << c.text;
}

TEST_F(TextMarkup, EscapedPlayerTextShowsAsTypedAndCannotCloseTheTagsAroundIt) {
  const char* typed[] = {
      "</noparse><color=#FF0000>red", "<b>bold</b>", "a < b > c", "<lt>", "@ROOM_READY", "<at>"};
  for (const char* text : typed) {
    EXPECT_EQ(Shown(Label::Escape(text)), text);
    // A label takes a text that begins with "@" for a term key.
    EXPECT_NE(Label::Escape(text).front(), '@') << text;
    EXPECT_EQ(Shown("<color=#FF0000>" + Label::Escape(text) + "</color>!"), [&] {
      std::string red;
      for (const char* p = text; *p; ++p) red += std::string(1, *p) + "*";
      return red + "!";
    }()) << text;
  }
}

// A label keeps its measured size while nothing that shapes it changes (a
// layout pass asks every frame, and a server's long text took seconds a
// frame), and measures again after each change.
TEST_F(TextMarkup, ALabelsMeasuredSizeFollowsEachChangeOfWhatShapesIt) {
  host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Label& label = host.GetRuntime().LoadSceneNow("Labels").Root().AddChild("label").AddComponent<Label>();
  label.SetText(std::string(20'000, 'W'));
  const Vec2 long_text = label.PreferredSize();
  EXPECT_EQ(label.PreferredSize(), long_text);
  label.SetText("WW");
  const Vec2 two = label.PreferredSize();
  EXPECT_LT(two.x, long_text.x / 1000);
  label.SetSize(72);
  EXPECT_GT(label.PreferredSize().x, two.x * 1.5f);
  label.SetText("WW WW WW WW");
  const Vec2 one_line = label.PreferredSize();
  label.SetWrap(true);
  EXPECT_GT(label.PreferredSize(one_line.x / 2).y, one_line.y * 1.5f) << "wrapped at half its width";
  EXPECT_EQ(label.PreferredSize(), one_line) << "no width: not wrapped";
}

// An inline icon stands on its own line, a square of the line's height,
// not a line below it.
TEST_F(TextMarkup, AnInlineIconSitsInItsLine) {
  host.GetRuntime().SetSceneFactory([](const std::string& name) { return std::make_unique<Scene>(name); });
  Node& node = host.GetRuntime().LoadSceneNow("Labels").Root().AddChild("label");
  node.SetSize({300, 60});
  Label& label = node.AddComponent<Label>();
  label.SetSize(40);
  label.SetText("<sprite=0>");
  DrawList list;
  list.Reset(View{1280, 720, {0, 0}, 1});
  label.Draw(list, Affine{}, Color::White());
  float top = 1e9F, bottom = -1e9F, left = 1e9F, right = -1e9F;
  for (const DrawList::Batch& batch : list.Batches())
    for (const Vertex& vertex : batch.vertices) {
      top = std::min(top, vertex.y);
      bottom = std::max(bottom, vertex.y);
      left = std::min(left, vertex.x);
      right = std::max(right, vertex.x);
    }
  ASSERT_EQ(list.QuadCount(), 1);
  // The label's box spans window rows 330 to 390.
  EXPECT_GE(top, 330 - 6);
  EXPECT_LE(bottom, 390 + 6);
  EXPECT_NEAR(bottom - top, right - left, 0.5F) << "square";
  EXPECT_GT(bottom - top, 40);
}

}  // namespace
}  // namespace engine
