#include "engine/render/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <pugixml.hpp>

#include "engine/render/renderer.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/parse.h"
#include "engine/services/log.h"

namespace engine {
namespace {

constexpr int kPageSize = 2048;
constexpr int kOwnTexture = 1024;  // pictures wider or taller than this get their own texture
constexpr int kPadding = 2;        // between packed pictures, so filtering does not bleed

std::string FileOf(std::string_view path) {
  return LayoutLoader::Global().AssetPath(std::string(path) + ".png");
}

}  // namespace

// A shelf packer over one atlas texture.
struct SpriteCache::Page {
  Texture* texture = nullptr;
  int shelf_x = 0, shelf_y = 0, shelf_height = 0;
  bool Fit(int width, int height, int& x, int& y) {
    if (shelf_x + width > kPageSize) {
      shelf_y += shelf_height + kPadding;
      shelf_x = 0;
      shelf_height = 0;
    }
    if (shelf_y + height > kPageSize || width > kPageSize) return false;
    x = shelf_x;
    y = shelf_y;
    shelf_x += width + kPadding;
    shelf_height = std::max(shelf_height, height);
    return true;
  }
};

SpriteCache::SpriteCache(Renderer& renderer) : renderer_(renderer) {}
SpriteCache::~SpriteCache() = default;

bool SpriteCache::Exists(std::string_view path) { return std::filesystem::exists(FileOf(path)); }

void SpriteCache::LoadSlices() {
  slices_loaded_ = true;
  std::string file = LayoutLoader::Global().AssetPath("ui/slices.xml");
  if (!std::filesystem::exists(file)) return;
  pugi::xml_document doc;
  if (!doc.load_file(file.c_str())) {
    Log::Error("Sprites", "ui/slices.xml cannot be read");
    return;
  }
  for (auto slice : doc.document_element().children("slice")) {
    auto edges = parse::Edges(slice.attribute("border").value());
    if (!edges) {
      Log::Error("Sprites", "ui/slices.xml: '{}' has a bad border", slice.attribute("sprite").value());
      continue;
    }
    slices_[slice.attribute("sprite").value()] = *edges;
  }
}

const Sprite* SpriteCache::Get(std::string_view path) {
  if (path.empty()) return nullptr;
  std::string key(path);
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
  if (!slices_loaded_) LoadSlices();
  SDL_Surface* surface = IMG_Load(FileOf(path).c_str());
  if (!surface) {
    Log::Error("Sprites", "picture '{}' is missing or broken: {}", key, IMG_GetError());
    sprites_[key] = nullptr;
    return nullptr;
  }
  return Add(key, surface);
}

const Sprite* SpriteCache::FromBytes(const std::string& name, const std::vector<uint8_t>& bytes) {
  // Downloaded bytes are outside input: only PNG and JPEG, and only of a
  // size a picture of the game can have, reach the decoder and the atlas.
  constexpr size_t kMostBytes = 16u << 20;
  constexpr int kMostSide = 4096;
  static const uint8_t kPng[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  static const uint8_t kJpeg[] = {0xFF, 0xD8, 0xFF};
  auto starts_with = [&](const auto& magic) {
    return bytes.size() >= sizeof(magic) && std::equal(std::begin(magic), std::end(magic), bytes.begin());
  };
  const char* type = starts_with(kPng) ? "PNG" : starts_with(kJpeg) ? "JPG" : nullptr;
  if (!type || bytes.size() > kMostBytes) {
    Log::Warning("Sprites", "downloaded picture '{}' is not a PNG or JPEG picture of at most 16 MiB", name);
    return nullptr;
  }
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_Surface* surface = stream ? IMG_LoadTyped_RW(stream, 1, type) : nullptr;
  if (!surface) {
    Log::Warning("Sprites", "downloaded picture '{}' cannot be decoded", name);
    return nullptr;
  }
  if (surface->w > kMostSide || surface->h > kMostSide) {
    Log::Warning("Sprites", "downloaded picture '{}' is {}x{}, larger than {} a side", name, surface->w,
                 surface->h, kMostSide);
    SDL_FreeSurface(surface);
    return nullptr;
  }
  // The same picture fetched again, at the same size, takes the place of the
  // old one instead of more room in the atlas.
  if (auto old = sprites_.find(name);
      old != sprites_.end() && old->second &&
      old->second->size == Vec2{static_cast<float>(surface->w), static_cast<float>(surface->h)}) {
    if (SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0)) {
      Sprite& sprite = *old->second;
      const Texture& texture = *sprite.texture;
      int x = static_cast<int>(std::lround(sprite.uv.x * texture.Width()));
      int y = static_cast<int>(std::lround(sprite.uv.y * texture.Height()));
      renderer_.UpdateTexture(*sprite.texture, x, y, rgba->w, rgba->h, rgba->pixels, rgba->pitch);
      SDL_FreeSurface(rgba);
      SDL_FreeSurface(surface);
      return &sprite;
    }
  }
  sprites_.erase(name);
  return Add(name, surface);
}

const Sprite* SpriteCache::Add(const std::string& key, void* raw) {
  SDL_Surface* loaded = static_cast<SDL_Surface*>(raw);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log::Error("Sprites", "picture '{}' cannot be converted", key);
    sprites_[key] = nullptr;
    return nullptr;
  }
  auto sprite = std::make_unique<Sprite>();
  sprite->size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
  if (auto slice = slices_.find(key); slice != slices_.end()) {
    sprite->border = slice->second;
    sprite->sliced = true;
  }
  if (rgba->w > kOwnTexture || rgba->h > kOwnTexture) {
    // A border of one clear texel on every side: the software renderer may
    // sample a texel past the edge of a quad that reaches the screen's edge.
    int width = rgba->w + 2, height = rgba->h + 2;
    sprite->texture = &renderer_.CreateTexture(width, height);
    std::vector<uint32_t> clear(static_cast<size_t>(width) * height, 0);
    renderer_.UpdateTexture(*sprite->texture, 0, 0, width, height, clear.data(), width * 4);
    renderer_.UpdateTexture(*sprite->texture, 1, 1, rgba->w, rgba->h, rgba->pixels, rgba->pitch);
    sprite->uv = {1.0f / width, 1.0f / height, static_cast<float>(rgba->w) / width,
                  static_cast<float>(rgba->h) / height};
  } else {
    int x = 0, y = 0;
    Page* page = pages_.empty() ? nullptr : pages_.back().get();
    if (!page || !page->Fit(rgba->w, rgba->h, x, y)) {
      pages_.push_back(std::make_unique<Page>());
      page = pages_.back().get();
      page->texture = &renderer_.CreateTexture(kPageSize, kPageSize);
      std::vector<uint32_t> clear(static_cast<size_t>(kPageSize) * kPageSize, 0);
      renderer_.UpdateTexture(*page->texture, 0, 0, kPageSize, kPageSize, clear.data(), kPageSize * 4);
      page->Fit(rgba->w, rgba->h, x, y);
    }
    renderer_.UpdateTexture(*page->texture, x, y, rgba->w, rgba->h, rgba->pixels, rgba->pitch);
    sprite->texture = page->texture;
    float inv = 1.0f / kPageSize;
    sprite->uv = {x * inv, y * inv, rgba->w * inv, rgba->h * inv};
  }
  SDL_FreeSurface(rgba);
  const Sprite* result = sprite.get();
  sprites_[key] = std::move(sprite);
  return result;
}

}  // namespace engine
