#pragma once
// Draws the frame's batches with SDL's renderer, owns the textures, and holds
// the picture and glyph atlases. One renderer a window (or an off-screen
// surface for the driver and tests). Pictures load on first use.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"

namespace engine {

class SpriteCache;

// A GPU texture; pixels are straight RGBA.
class Texture {
 public:
  Texture(void* native, int width, int height) : native_(native), width_(width), height_(height) {}
  void* Native() const { return native_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  void* native_;
  int width_, height_;
};

class Renderer {
 public:
  // On a window (an SDL_Window*), with vsync; or, with none, off screen at
  // the given size.
  Renderer(void* window, int width, int height, bool vsync);
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;
  ~Renderer();

  static Renderer& Current();
  static bool Exists();

  void Resize(int width, int height);  // off-screen only; a window's size is read from it
  int Width() const { return width_; }
  int Height() const { return height_; }

  // A texture from straight RGBA pixels (rows top-down).
  Texture& CreateTexture(int width, int height, const void* pixels = nullptr);
  void UpdateTexture(Texture& texture, int x, int y, int width, int height, const void* pixels, int pitch);
  // Fills an area of a texture with one texel (packed as the textures keep
  // them: red in the low byte), a band of rows at a time, so that no copy of
  // the whole area is made.
  void FillTexture(Texture& texture, int x, int y, int width, int height, uint32_t rgba);
  // Frees a texture made by CreateTexture; nothing may draw with it afterwards.
  void DestroyTexture(Texture& texture);
  // A white pixel's texture, for flat colours that batch with pictures.
  Texture& White();

  void Clear(Color color);
  void Draw(const DrawList& list);
  void Present();
  // The last drawn frame as straight RGBA rows. Off screen a frame is only
  // rasterised here, when it is read.
  std::vector<uint8_t> ReadPixels() const;
  bool SavePng(const std::string& path) const;
  int DrawCalls() const { return draw_calls_; }
  // Bytes of every live texture (4 a texel), for reports.
  size_t TextureBytes() const;
  // The drawing back end in use ("opengl", "software", ...), for reports.
  std::string BackEndName() const;

  // True when the back end shades each pixel a quad covers (GL), where
  // leaving clear texels out and drawing solid ones without blending saves
  // work; the software back end copies rectangles and draws pictures whole.
  bool SplitsPictures() const;

  SpriteCache& Sprites() { return *sprites_; }

 private:
  struct Native;
  std::unique_ptr<Native> native_;
  std::vector<std::unique_ptr<Texture>> textures_;
  std::unique_ptr<SpriteCache> sprites_;
  Texture* white_ = nullptr;
  int width_, height_;
  int draw_calls_ = 0;
};

}  // namespace engine
