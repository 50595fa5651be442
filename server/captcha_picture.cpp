/*
 * Makes captcha codes and paints them as PNG pictures. One glyph table is both the font and the
 * alphabet, so a code from NewCode always passes Drawable and has a shape for each character. Draw
 * fills an RGBA canvas in layers, background first, then noise, then letters, and hands the pixels
 * to EncodePng. The caller owns the random engine; each code and each picture moves it on.
 */
#include "server/captcha_picture.h"

#include <array>
#include <cctype>
#include <vector>

#include "server/png_file.h"

namespace server {
namespace {

// 5 x 7 glyphs, one row a byte, the high bit of the five on the left.
struct Glyph {
  // Must be upper case or a digit, since Find raises its input before comparing.
  char letter;
  std::array<std::uint8_t, 7> rows;
};

// In C, the row 0x0E is 01110 and paints the middle three columns. A new entry here is at once
// drawn, accepted and dealt out.
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}},
    {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}}, {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}},
    {'N', {0x11, 0x19, 0x15, 0x13, 0x11, 0x11, 0x11}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}}, {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}},
    {'3', {0x1E, 0x01, 0x01, 0x0E, 0x01, 0x01, 0x1E}}, {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}},
    {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
};

const Glyph* Find(char letter) {
  // toupper is undefined for negative values, which a plain char from a non-ASCII name can be,
  // hence the cast.
  char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  for (const Glyph& glyph : kGlyphs) {
    if (glyph.letter == upper) return &glyph;
  }
  return nullptr;
}

struct Canvas {
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(
      static_cast<std::size_t>(CaptchaPicture::kWidth) * CaptchaPicture::kHeight * 4);

  void Put(int x, int y, std::array<std::uint8_t, 3> colour) {
    // Drops points outside the picture, so the strokes and shifted letters need no clipping of
    // their own.
    if (x < 0 || y < 0 || x >= CaptchaPicture::kWidth || y >= CaptchaPicture::kHeight) return;
    // Four bytes a pixel, row by row: (149, 79) starts at (79 * 150 + 149) * 4 = 47996, the last
    // pixel of 48000 bytes.
    auto* pixel = &pixels[(static_cast<std::size_t>(y) * CaptchaPicture::kWidth + x) * 4];
    pixel[0] = colour[0];
    pixel[1] = colour[1];
    pixel[2] = colour[2];
    pixel[3] = 255;
  }
};

// Both ends are included, so an index into a table needs its size less one as `high`.
int Pick(std::mt19937_64& random, int low, int high) {
  return std::uniform_int_distribution<int>(low, high)(random);
}

}  // namespace

std::string CaptchaPicture::Alphabet() {
  std::string letters;
  for (const Glyph& glyph : kGlyphs) letters += glyph.letter;
  return letters;
}

bool CaptchaPicture::Drawable(std::string_view code) {
  for (char letter : code) {
    if (!Find(letter)) return false;
  }
  // An empty code passes the loop untested and is turned down here.
  return !code.empty();
}

std::string CaptchaPicture::NewCode(std::mt19937_64& random) {
  std::string code;
  for (int i = 0; i < kLength; ++i) code += kGlyphs[Pick(random, 0, std::size(kGlyphs) - 1)].letter;
  return code;
}

std::string CaptchaPicture::Draw(std::string_view code, std::mt19937_64& random) {
  Canvas canvas;
  constexpr std::array<std::uint8_t, 3> kCream{255, 244, 220}, kInk{27, 22, 56}, kEdge{81, 69, 163};
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) canvas.Put(x, y, kCream);
  }
  // Speckles and two strokes across, in the panel's edge colour.
  for (int i = 0; i < 260; ++i) canvas.Put(Pick(random, 0, kWidth - 1), Pick(random, 0, kHeight - 1), kEdge);
  for (int stroke = 0; stroke < 2; ++stroke) {
    int y = Pick(random, 20, kHeight - 20);
    for (int x = 0; x < kWidth; ++x) {
      // The height shifts by up to 2 at every ninth column, 17 times in 150, so a stroke can drift
      // off the picture.
      if (x % 9 == 0) y += Pick(random, -2, 2);
      canvas.Put(x, y, kEdge);
      canvas.Put(x, y + 1, kEdge);
    }
  }
  constexpr int kScale = 4;  // 20 x 28 pixels a character
  int count = static_cast<int>(code.size());
  // A character takes 24 pixels, 20 of glyph and 4 of gap; the added kScale leaves out the last
  // gap. Five characters give (150 - 120 + 4) / 2 = 17 on either side.
  int left = (kWidth - count * 6 * kScale + kScale) / 2;
  for (int i = 0; i < count; ++i) {
    const Glyph* glyph = Find(code[static_cast<std::size_t>(i)]);
    // The skipped character keeps its cell, because x0 comes from the index.
    if (!glyph) continue;
    // Two neighbours shifted towards each other use up the 4 pixel gap but do not overlap.
    int x0 = left + i * 6 * kScale + Pick(random, -2, 2);
    int y0 = (kHeight - 7 * kScale) / 2 + Pick(random, -8, 8);
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        // Column 0 tests the leftmost bit, 0x10, so a row of 0x11 paints columns 0 and 4.
        if (!(glyph->rows[static_cast<std::size_t>(row)] & (0x10 >> column))) continue;
        for (int dy = 0; dy < kScale; ++dy) {
          for (int dx = 0; dx < kScale; ++dx)
            canvas.Put(x0 + column * kScale + dx, y0 + row * kScale + dy, kInk);
        }
      }
    }
  }
  return EncodePng(kWidth, kHeight, canvas.pixels);
}

}  // namespace server
