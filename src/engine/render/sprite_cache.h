#pragma once
// Pictures by asset path without extension ("ui/button_gold"), loaded on
// first use and packed into shared atlas pages so that a screen draws in a
// few batches. Large pictures get a texture of their own. Nine-slice borders
// come from ui/slices.xml. A picture that the asset step stored once for
// several names (shared_pictures.txt) loads from that one file. Callers look
// a picture up each time they draw it and keep no Sprite past the frame, so a
// scene change may drop them.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/math.h"

namespace engine {

class Renderer;
class Texture;

struct Sprite {
  Texture* texture = nullptr;
  Rect uv;      // in the texture, 0-1, y down
  Vec2 size;    // pixels
  Rect border;  // nine-slice insets in pixels: x left, y top, width right, height bottom
  bool sliced = false;
  // The part of the picture that `uv` shows, in pixels, y down: the whole
  // picture, but for a trimmed one (GetTrimmed).
  Rect content;
  // A large picture drawn whole is drawn as these rectangles (pixels, y
  // down) instead, where the renderer gains by it: its clear parts left out,
  // and its solid parts drawn without blending. Empty: drawn as one quad.
  struct Piece {
    Rect pixels;
    bool opaque = false;
  };
  std::vector<Piece> pieces;
};

// Cuts a straight RGBA picture into pieces (see Sprite::pieces): cells of a
// few texels, each left out when it and the texels around it are all clear,
// opaque when they are all solid, so that filtering inside a piece samples
// only what the whole picture sampled there. Neighbouring cells of a kind
// merge into rectangles; opaque pieces come first. Empty when cutting gains
// nothing.
std::vector<Sprite::Piece> CutIntoPieces(const uint8_t* rgba, int pitch, int width, int height);

class SpriteCache {
 public:
  explicit SpriteCache(Renderer& renderer);
  ~SpriteCache();

  // The picture, or nullptr when the file is missing or broken (logged once).
  const Sprite* Get(std::string_view path);
  // The same picture without its clear margins, for a drawer that places
  // `content` inside `size` itself; drawn so, it looks the same and takes
  // less room. Cached apart from Get's.
  const Sprite* GetTrimmed(std::string_view path);
  // Whether the picture's file exists, without loading it.
  static bool Exists(std::string_view path);
  // A picture from encoded bytes (PNG or JPEG), under a name of the caller's.
  const Sprite* FromBytes(const std::string& name, const std::vector<uint8_t>& bytes);
  size_t Loaded() const { return sprites_.size(); }
  // What a texture holds, for reports: a picture's path for one of its own,
  // "atlas page N", or "other" (glyphs, for one) when it is not the cache's.
  std::string NameOf(const Texture& texture) const;
  // Frees every picture with the atlas pages and textures that hold them
  // (the runtime calls it between two scenes); each loads again on its next
  // use, a picture made from bytes from the bytes it keeps. The names of
  // missing files stay, so each is logged once.
  void DropPictures();

 private:
  struct Page;
  struct Encoded {
    std::vector<uint8_t> bytes;
    const char* type;
  };
  const Sprite* Load(std::string_view path, bool trim);
  const Sprite* Add(const std::string& key, void* surface, bool trim = false);
  // A place for a picture of this size on a page, a new one when none has room.
  Page& Place(int width, int height, int& x, int& y);
  void LoadSlices();
  Renderer& renderer_;
  std::unordered_map<std::string, std::unique_ptr<Sprite>> sprites_;
  std::unordered_map<std::string, Rect> slices_;
  std::vector<std::unique_ptr<Page>> pages_;
  std::vector<Texture*> own_textures_;                // of the large pictures
  std::unordered_map<std::string, Encoded> encoded_;  // pictures made from bytes
  bool slices_loaded_ = false;
};

}  // namespace engine
