// A font stored deflated draws as its file does, in every script it covers,
// as a theme font and as the fallback; a deflated file that is cut short
// gives no face and says so, instead of half a font.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "engine/render/font_cache.h"
#include "engine/scratch_folder.h"
#include "engine/ui/game_host.h"
#include "support/expect_log.h"

namespace engine {
namespace {

constexpr const char* kFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kOtherFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

void WriteDeflated(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  gzFile out = gzopen(file.c_str(), "wb9");
  ASSERT_NE(out, nullptr);
  ASSERT_EQ(gzwrite(out, bytes.data(), static_cast<unsigned>(bytes.size())), static_cast<int>(bytes.size()));
  ASSERT_EQ(gzclose(out), Z_OK);
}

struct DeflatedFont : ::testing::Test {
  DeflatedFont() {
    const std::string bytes = testing_support::ScratchFolder::Read(kFont);
    WriteDeflated(folder / "fonts/whole.ttf.gz", bytes);
    // Cut short: the first half of the deflated bytes.
    const std::string deflated = testing_support::ScratchFolder::Read(folder / "fonts/whole.ttf.gz");
    folder.Write("fonts/cut.ttf.gz", deflated.substr(0, deflated.size() / 2));
    std::string error;
    EXPECT_TRUE(host.Open(&error)) << error;
    FontCache::Global().SetFont("file", kFont, kFont);
    FontCache::Global().SetFont("deflated", "fonts/whole.ttf.gz", "fonts/whole.ttf.gz");
    FontCache::Global().SetFont("falls_back", kOtherFont, "fonts/whole.ttf.gz");
    FontCache::Global().SetFont("cut", "fonts/cut.ttf.gz", "fonts/cut.ttf.gz");
  }

  testing_support::ScratchFolder folder;
  GameHost host{[this] {
    HostOptions o;
    o.window = false;
    o.asset_root = folder.Path().string();
    return o;
  }()};
};

TEST_F(DeflatedFont, DrawsEveryScriptAsTheFileDoes) {
  FontCache& fonts = FontCache::Global();
  // Latin with marks, Greek, Cyrillic, Armenian, Georgian, Hebrew, Arabic and symbols.
  const std::u32string letters = U"Aé ẤΩЖжԱაאبⅣ→★";
  for (int pixels : {18, 40}) {
    EXPECT_EQ(fonts.LineHeight("deflated", pixels), fonts.LineHeight("file", pixels));
    EXPECT_EQ(fonts.Ascent("deflated", pixels), fonts.Ascent("file", pixels));
    for (char32_t letter : letters) {
      SCOPED_TRACE(static_cast<uint32_t>(letter));
      const Glyph* file = fonts.GetGlyph("file", pixels, 0, letter);
      const Glyph* deflated = fonts.GetGlyph("deflated", pixels, 0, letter);
      const Glyph* fallback = fonts.GetGlyph("falls_back", pixels, 0, letter);
      ASSERT_NE(file, nullptr);
      ASSERT_NE(deflated, nullptr);
      ASSERT_NE(fallback, nullptr);
      EXPECT_EQ(deflated->advance, file->advance);
      EXPECT_EQ(deflated->size, file->size);
      EXPECT_EQ(deflated->top, file->top);
      if (letter == U'Ж' || letter == U'א') {
        // The title face lacks these: they come from the deflated fallback.
        EXPECT_EQ(fallback->advance, file->advance);
        EXPECT_EQ(fallback->size, file->size);
      }
    }
  }
}

TEST_F(DeflatedFont, ACutFileGivesNoFace) {
  testing_support::ExpectLoggedErrors errors(1, "cut.ttf.gz");
  EXPECT_EQ(FontCache::Global().GetGlyph("cut", 20, 0, U'A'), nullptr);
}

}  // namespace
}  // namespace engine
