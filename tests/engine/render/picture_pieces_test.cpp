// A large picture may be drawn by its pieces, and a large quad trimmed where
// quads drawn after it without blending cover it: either way the frame must
// show exactly what the whole quads showed. The frames here are drawn at one
// texel a pixel on whole pixels, where the off-screen renderer copies exactly.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/picture_pieces.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

namespace engine {
namespace {

constexpr int kSide = 160;

// A picture with the kinds of texel a backdrop has: clear sky above, a
// half-clear band along a slanted ridge, solid ground below, and a hole of
// clear texels inside the ground.
std::vector<uint8_t> Backdrop() {
  std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      uint8_t* texel = &rgba[(static_cast<size_t>(y) * kSide + x) * 4];
      const int ridge = 40 + x / 4;
      const bool hole = x >= 100 && x < 110 && y >= 120 && y < 126;
      texel[0] = static_cast<uint8_t>(x * 3);
      texel[1] = static_cast<uint8_t>(y * 5);
      texel[2] = static_cast<uint8_t>(x ^ y);
      texel[3] = hole || y < ridge ? 0 : y < ridge + 6 ? 128 : 255;
    }
  return rgba;
}

uint8_t AlphaAt(const std::vector<uint8_t>& rgba, int x, int y) {
  if (x < 0 || y < 0 || x >= kSide || y >= kSide) return 0;
  return rgba[(static_cast<size_t>(y) * kSide + x) * 4 + 3];
}

TEST(PicturePieces, CoverEveryVisibleTexelOnceAndAreOpaqueOnlyWhereFilteringSeesNoClearTexel) {
  const std::vector<uint8_t> rgba = Backdrop();
  const auto pieces = CutIntoPieces(rgba.data(), kSide * 4, kSide, kSide);
  ASSERT_FALSE(pieces.empty());
  std::vector<int> covers(static_cast<size_t>(kSide) * kSide, 0);
  bool opaque_seen = false;
  for (const Sprite::Piece& piece : pieces) {
    opaque_seen = opaque_seen || piece.opaque;
    const int x0 = static_cast<int>(piece.pixels.x), y0 = static_cast<int>(piece.pixels.y);
    const int x1 = x0 + static_cast<int>(piece.pixels.width), y1 = y0 + static_cast<int>(piece.pixels.height);
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) ++covers[static_cast<size_t>(y) * kSide + x];
    if (!piece.opaque) continue;
    // Bilinear filtering inside reads one texel past each edge.
    for (int y = y0 - 1; y <= y1; ++y)
      for (int x = x0 - 1; x <= x1; ++x) ASSERT_EQ(AlphaAt(rgba, x, y), 255) << x << "," << y;
  }
  EXPECT_TRUE(opaque_seen);
  int left_out = 0;
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x) {
      const int count = covers[static_cast<size_t>(y) * kSide + x];
      ASSERT_LE(count, 1) << "pieces overlap at " << x << "," << y;
      if (count == 0) {
        ++left_out;
        // Left out only where nothing near is visible.
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) ASSERT_EQ(AlphaAt(rgba, x + dx, y + dy), 0) << x << "," << y;
      }
    }
  EXPECT_GT(left_out, kSide * 30);  // most of the clear sky
  // Solid pieces come first, so a picture takes two batches, not many.
  for (size_t i = 1; i < pieces.size(); ++i) EXPECT_FALSE(pieces[i].opaque && !pieces[i - 1].opaque);
}

TEST(PicturePieces, SmallOrEvenlyHalfClearPicturesAreDrawnWhole) {
  std::vector<uint8_t> small(64 * 64 * 4, 255);
  EXPECT_TRUE(CutIntoPieces(small.data(), 64 * 4, 64, 64).empty());
  std::vector<uint8_t> haze(static_cast<size_t>(kSide) * kSide * 4, 128);
  EXPECT_TRUE(CutIntoPieces(haze.data(), kSide * 4, kSide, kSide).empty());
}

// An off-screen frame over a background that blending
// would show through, and what it shows.
class Frame {
 public:
  Frame() : renderer_(nullptr, kWidth, kHeight, false) {}
  static constexpr int kWidth = 240, kHeight = 200;
  Renderer& GetRenderer() { return renderer_; }
  DrawList NewList(bool splits) {
    DrawList list;
    list.Reset(View{kWidth, kHeight, {kWidth / 2.0f, -kHeight / 2.0f}, 1});
    list.SetSplitsPictures(splits);
    // Stripes under everything.
    for (int x = 0; x < kWidth; x += 20) {
      const Vec2 corners[4] = {{static_cast<float>(x), kHeight},
                               {static_cast<float>(x + 10), kHeight},
                               {static_cast<float>(x + 10), 0},
                               {static_cast<float>(x), 0}};
      list.Quad(nullptr, corners, Rect{0, 0, 1, 1}, Color::Hex(0x30A060));
    }
    return list;
  }
  std::vector<uint8_t> Draw(const DrawList& list) {
    renderer_.Clear(Color::Hex(0x202040));
    renderer_.Draw(list);
    renderer_.Present();
    return renderer_.ReadPixels();
  }

 private:
  Renderer renderer_;
};

TEST(PicturePieces, DrawTheSamePixelsAsTheWholePicture) {
  Frame frame;
  const std::vector<uint8_t> rgba = Backdrop();
  Sprite sprite;
  sprite.texture = &frame.GetRenderer().CreateTexture(kSide, kSide, rgba.data());
  sprite.uv = {0, 0, 1, 1};
  sprite.size = {kSide, kSide};
  sprite.pieces = CutIntoPieces(rgba.data(), kSide * 4, kSide, kSide);
  // Placed on whole pixels at one texel a pixel (world units are pixels, y up).
  const Rect local{30, -180, kSide, kSide};
  for (Color tint : {Color::White(), Color{1, 0.5f, 0.5f, 1}, Color{1, 1, 1, 0.5f}}) {
    DrawList whole = frame.NewList(false), split = frame.NewList(true);
    AddPicture(whole, sprite, Affine{}, local, sprite.uv, tint);
    AddPicture(split, sprite, Affine{}, local, sprite.uv, tint);
    EXPECT_GT(split.QuadCount(), whole.QuadCount());
    EXPECT_EQ(frame.Draw(whole), frame.Draw(split)) << "tint alpha " << tint.a;
  }
}

// A quad by its edges in window pixels with the texture coordinates of a
// picture placed on it texel for pixel.
void AddRect(DrawList& list, Texture* texture, float left, float top, float right, float bottom, bool opaque,
             Color color = Color::White()) {
  const Vec2 corners[4] = {{left, bottom}, {right, bottom}, {right, top}, {left, top}};
  const float w = static_cast<float>(Frame::kWidth), h = static_cast<float>(Frame::kHeight);
  list.Quad(texture, corners, Rect{left / w, top / h, (right - left) / w, (bottom - top) / h}, color, opaque);
}

TEST(HiddenTrim, TrimsOnlyWhatSolidQuadsDrawnLaterCoverAndShowsTheSame) {
  Frame frame;
  // A picture of the window's size with every texel its own colour.
  std::vector<uint8_t> rgba(static_cast<size_t>(Frame::kWidth) * Frame::kHeight * 4);
  for (size_t i = 0; i < rgba.size(); i += 4) {
    rgba[i] = static_cast<uint8_t>(i / 4 % 251);
    rgba[i + 1] = static_cast<uint8_t>(i / 4 / 251 * 7);
    rgba[i + 2] = 90;
    rgba[i + 3] = 200;
  }
  Texture* picture = &frame.GetRenderer().CreateTexture(Frame::kWidth, Frame::kHeight, rgba.data());
  Texture* flat = &frame.GetRenderer().White();
  struct Case {
    const char* what;
    bool cover_first, cover_opaque, cover_clipped;
    float cover_top, cover_right;
    bool trimmed;
  };
  const Case cases[] = {
      {"a solid quad after it covers its lower rows", false, true, false, 120, 280, true},
      {"a solid quad after it covers the lower rows of its left part", false, true, false, 120, 131, true},
      {"a solid quad after it covers it whole", false, true, false, -50, 280, true},
      {"the solid quad comes before it", true, true, false, 120, 280, false},
      {"the quad after it blends", false, false, false, 120, 280, false},
      {"the quad after it is clipped", false, true, true, 120, 280, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DrawList lists[2] = {frame.NewList(true), frame.NewList(true)};
    for (DrawList& list : lists) {
      auto cover = [&] {
        if (c.cover_clipped) list.PushClip({0, 0, Frame::kWidth, Frame::kHeight - 1.0f});
        // Wider than the window, with a colour of its own.
        AddRect(list, flat, -40, c.cover_top, c.cover_right, Frame::kHeight + 10.0f, c.cover_opaque,
                Color{0.8f, 0.3f, 0.2f, c.cover_opaque ? 1.0f : 0.6f});
        if (c.cover_clipped) list.PopClip();
      };
      if (c.cover_first) cover();
      AddRect(list, picture, 20, 10, 220, 190, false);
      if (!c.cover_first) cover();
    }
    lists[1].TrimHidden();
    const auto &before = lists[0].Batches(), &after = lists[1].Batches();
    ASSERT_EQ(before.size(), after.size());
    // The picture's quads; the cover may lose what lies past the window.
    bool changed = false;
    for (size_t b = 0; b < before.size(); ++b) {
      if (before[b].texture != picture) continue;
      changed = before[b].vertices.size() != after[b].vertices.size();
      for (size_t v = 0; !changed && v < before[b].vertices.size(); ++v)
        changed = before[b].vertices[v].y != after[b].vertices[v].y ||
                  before[b].vertices[v].x != after[b].vertices[v].x;
      EXPECT_EQ(after[b].indices.size(), after[b].vertices.size() / 4 * 6);
    }
    EXPECT_EQ(changed, c.trimmed);
    EXPECT_EQ(frame.Draw(lists[0]), frame.Draw(lists[1]));
  }
}

TEST(HiddenTrim, LeavesListsAloneWherePicturesAreDrawnWhole) {
  Frame frame;
  DrawList list = frame.NewList(false);
  AddRect(list, &frame.GetRenderer().White(), 0, 0, 200, 200, false, Color::Hex(0x123456));
  AddRect(list, &frame.GetRenderer().White(), -10, -10, 300, 300, true);
  const auto before = list.Batches().front().vertices;
  list.TrimHidden();
  for (size_t v = 0; v < before.size(); ++v) EXPECT_EQ(before[v].y, list.Batches().front().vertices[v].y);
}

}  // namespace
}  // namespace engine
