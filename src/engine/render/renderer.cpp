#include "engine/render/renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/render/font_cache.h"
#include "engine/render/sprite_cache.h"
#include "engine/services/log.h"

namespace engine {
namespace {

Renderer* current = nullptr;

// Rows a band of FillTexture uploads at once.
constexpr int kFillRows = 32;

void KeepLargeBlocksMapped() {
#if defined(__GLIBC__)
  // Software GL keeps textures in main memory, and decoded pictures pass
  // through large buffers. Blocks of this size and more get pages of their
  // own, which go back to the system when freed; from the heap they would
  // keep it at its highest.
  mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
}

// The software rasteriser leaves seams along a quad's diagonal and samples
// past texture edges; axis-aligned quads (nearly all of them) are copied as
// rectangles instead, which is exact.
void DrawQuadsByCopy(SDL_Renderer* renderer, const DrawList::Batch& batch, SDL_Texture* texture, bool solid) {
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  if (solid) {
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetRenderDrawBlendMode(renderer, blend);
  }
  for (size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
    const Vertex* v = &batch.vertices[q];
    bool aligned = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x;
    if (!aligned) {
      static const int kQuad[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometryRaw(renderer, texture, &v->x, sizeof(Vertex),
                            reinterpret_cast<const SDL_Color*>(&v->r), sizeof(Vertex), &v->u, sizeof(Vertex),
                            4, kQuad, 6, sizeof(int));
      continue;
    }
    float left = std::min(v[0].x, v[1].x), right = std::max(v[0].x, v[1].x);
    float top = std::min(v[0].y, v[2].y), bottom = std::max(v[0].y, v[2].y);
    // Edges snap to whole pixels, so neighbouring slices meet without overlap or gap.
    float x0 = std::round(left), x1 = std::round(right), y0 = std::round(top), y1 = std::round(bottom);
    if (x1 <= x0 || y1 <= y0) continue;
    SDL_FRect dst{x0, y0, x1 - x0, y1 - y0};
    if (solid) {
      // A plain colour is a filled rectangle: stretching the white texture
      // would make the rasteriser scale it through a scratch surface of the
      // destination's size, which a shade larger than the screen makes huge.
      SDL_SetRenderDrawColor(renderer, v->r, v->g, v->b, v->a);
      SDL_RenderFillRectF(renderer, &dst);
      continue;
    }
    float u0 = std::min(v[0].u, v[1].u), u1 = std::max(v[0].u, v[1].u);
    float v0 = std::min(v[0].v, v[2].v), v1 = std::max(v[0].v, v[2].v);
    SDL_Rect src{static_cast<int>(u0 * tw + 0.5f), static_cast<int>(v0 * th + 0.5f),
                 std::max(1, static_cast<int>((u1 - u0) * tw + 0.5f)),
                 std::max(1, static_cast<int>((v1 - v0) * th + 0.5f))};
    SDL_RendererFlip flip = static_cast<SDL_RendererFlip>((v[0].x > v[1].x ? SDL_FLIP_HORIZONTAL : 0) |
                                                          (v[0].y < v[2].y ? SDL_FLIP_VERTICAL : 0));
    SDL_SetTextureColorMod(texture, v->r, v->g, v->b);
    SDL_SetTextureAlphaMod(texture, v->a);
    // The rasteriser's mirrored copy goes through scratch surfaces of the
    // destination's size on every call; a plain copy blits directly.
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer, texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer, texture, &src, &dst, 0, nullptr, flip);
  }
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
}

}  // namespace

struct Renderer::Native {
  SDL_Renderer* renderer = nullptr;
  bool software = false;
  SDL_Surface* surface = nullptr;  // off-screen target
  SDL_Window* window = nullptr;
  SDL_Texture* white = nullptr;
  // Off screen nobody sees a frame until its pixels are read, so the frame
  // is only noted here and rasterised then: the many frames a script or a
  // test plays unseen cost no drawing. Atlases are filled, never repacked,
  // so what a noted batch points at stays put while its texture lives; a
  // texture that goes first rasterises what is owed.
  bool owed_clear = false;
  Color clear_color;
  std::vector<DrawList::Batch> owed;

  void ClearNow(Color color) {
    SDL_SetRenderDrawColor(renderer, static_cast<Uint8>(color.r * 255), static_cast<Uint8>(color.g * 255),
                           static_cast<Uint8>(color.b * 255), 255);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderClear(renderer);
  }
  void DrawNow(const std::vector<DrawList::Batch>& batches) {
    static_assert(sizeof(Vertex) == 20, "Vertex must match the geometry layout");
    Rect current_clip{-1, -1, -1, -1};
    for (const auto& batch : batches) {
      if (batch.vertices.empty()) continue;  // trimmed away whole
      if (!(batch.clip == current_clip)) {
        current_clip = batch.clip;
        if (batch.clip.width <= 0) {
          SDL_RenderSetClipRect(renderer, nullptr);
        } else {
          SDL_Rect r{static_cast<int>(batch.clip.x), static_cast<int>(batch.clip.y),
                     static_cast<int>(batch.clip.width + 0.5f), static_cast<int>(batch.clip.height + 0.5f)};
          SDL_RenderSetClipRect(renderer, &r);
        }
      }
      auto* native = batch.texture ? static_cast<SDL_Texture*>(batch.texture->Native()) : white;
      SDL_SetTextureBlendMode(native, batch.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      if (software) {
        DrawQuadsByCopy(renderer, batch, native, native == white);
      } else {
        const Vertex* v = batch.vertices.data();
        SDL_RenderGeometryRaw(renderer, native, &v->x, sizeof(Vertex),
                              reinterpret_cast<const SDL_Color*>(&v->r), sizeof(Vertex), &v->u,
                              sizeof(Vertex), static_cast<int>(batch.vertices.size()), batch.indices.data(),
                              static_cast<int>(batch.indices.size()), sizeof(int));
      }
      if (batch.opaque) SDL_SetTextureBlendMode(native, SDL_BLENDMODE_BLEND);
    }
    SDL_RenderSetClipRect(renderer, nullptr);
  }
  // Draws what was noted since the pixels were last read.
  void Settle() {
    if (owed_clear) ClearNow(clear_color);
    DrawNow(owed);
    owed_clear = false;
    owed.clear();
  }
};

Renderer::Renderer(void* window, int width, int height, bool vsync)
    : native_(std::make_unique<Native>()), width_(width), height_(height) {
  KeepLargeBlocksMapped();
  if (window) {
    native_->window = static_cast<SDL_Window*>(window);
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    native_->renderer = SDL_CreateRenderer(native_->window, -1, flags);
    if (!native_->renderer)
      native_->renderer = SDL_CreateRenderer(native_->window, -1, SDL_RENDERER_SOFTWARE);
    if (native_->renderer) SDL_GetRendererOutputSize(native_->renderer, &width_, &height_);
  } else {
    native_->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    if (native_->surface) native_->renderer = SDL_CreateSoftwareRenderer(native_->surface);
  }
  if (!native_->renderer) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(native_->renderer, &info) == 0)
    native_->software = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  SDL_SetRenderDrawBlendMode(native_->renderer, SDL_BLENDMODE_BLEND);
  sprites_ = std::make_unique<SpriteCache>(*this);
  current = this;
}

Renderer::~Renderer() {
  FontCache::Global().DropTextures();
  sprites_.reset();
  for (auto& texture : textures_) SDL_DestroyTexture(static_cast<SDL_Texture*>(texture->Native()));
  if (native_->renderer) SDL_DestroyRenderer(native_->renderer);
  if (native_->surface) SDL_FreeSurface(native_->surface);
  if (current == this) current = nullptr;
}

Renderer& Renderer::Current() {
  if (!current) throw std::logic_error("no renderer");
  return *current;
}
bool Renderer::Exists() { return current != nullptr; }

void Renderer::Resize(int width, int height) {
  if (native_->window) {
    SDL_GetRendererOutputSize(native_->renderer, &width_, &height_);
    return;
  }
  if (width == width_ && height == height_) return;
  // An off-screen renderer draws on one surface and keeps its textures on
  // it: the driver and tests choose the size at start.
  Log::Warning("Renderer", "an off-screen renderer keeps its first size ({}x{})", width_, height_);
}

Texture& Renderer::CreateTexture(int width, int height, const void* pixels) {
  SDL_Texture* texture =
      SDL_CreateTexture(native_->renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) throw std::runtime_error(std::string("texture: ") + SDL_GetError());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  if (pixels) SDL_UpdateTexture(texture, nullptr, pixels, width * 4);
  textures_.push_back(std::make_unique<Texture>(texture, width, height));
  return *textures_.back();
}

void Renderer::UpdateTexture(Texture& texture, int x, int y, int width, int height, const void* pixels,
                             int pitch) {
  SDL_Rect area{x, y, width, height};
  SDL_UpdateTexture(static_cast<SDL_Texture*>(texture.Native()), &area, pixels, pitch);
}

void Renderer::FillTexture(Texture& texture, int x, int y, int width, int height, uint32_t rgba) {
  if (width <= 0 || height <= 0) return;
  const int rows = std::min(height, kFillRows);
  std::vector<uint32_t> band(static_cast<size_t>(width) * rows, rgba);
  for (int row = 0; row < height; row += rows)
    UpdateTexture(texture, x, y + row, width, std::min(rows, height - row), band.data(), width * 4);
}

void Renderer::DestroyTexture(Texture& texture) {
  if (&texture == white_) return;
  auto it =
      std::find_if(textures_.begin(), textures_.end(), [&](const auto& t) { return t.get() == &texture; });
  if (it == textures_.end()) return;
  native_->Settle();
  SDL_DestroyTexture(static_cast<SDL_Texture*>(texture.Native()));
  textures_.erase(it);
}

Texture& Renderer::White() {
  if (!white_) {
    // 4x4, so linear filtering at the edges stays white.
    std::vector<uint32_t> pixels(16, 0xFFFFFFFFu);
    white_ = &CreateTexture(4, 4, pixels.data());
    native_->white = static_cast<SDL_Texture*>(white_->Native());
  }
  return *white_;
}

void Renderer::Clear(Color color) {
  draw_calls_ = 0;
  if (!native_->window) {
    native_->owed_clear = true;
    native_->clear_color = color;
    native_->owed.clear();
    return;
  }
  SDL_GetRendererOutputSize(native_->renderer, &width_, &height_);
  native_->ClearNow(color);
}

void Renderer::Draw(const DrawList& list) {
  White();  // flat colours are drawn with it
  draw_calls_ += static_cast<int>(list.Batches().size());
  if (!native_->window) {
    native_->owed.insert(native_->owed.end(), list.Batches().begin(), list.Batches().end());
    return;
  }
  native_->DrawNow(list.Batches());
}

bool Renderer::SplitsPictures() const { return !native_->software; }

size_t Renderer::TextureBytes() const {
  size_t bytes = 0;
  for (const auto& texture : textures_)
    bytes += static_cast<size_t>(texture->Width()) * texture->Height() * 4;
  return bytes;
}

std::string Renderer::BackEndName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(native_->renderer, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

void Renderer::Present() {
  if (native_->window) SDL_RenderPresent(native_->renderer);
}

std::vector<uint8_t> Renderer::ReadPixels() const {
  native_->Settle();
  std::vector<uint8_t> pixels(static_cast<size_t>(width_) * height_ * 4);
  SDL_RenderReadPixels(native_->renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), width_ * 4);
  return pixels;
}

bool Renderer::SavePng(const std::string& path) const {
  auto pixels = ReadPixels();
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width_, height_, 32, width_ * 4,
                                                            SDL_PIXELFORMAT_ABGR8888);
  if (!surface) return false;
  bool saved = IMG_SavePNG(surface, path.c_str()) == 0;
  SDL_FreeSurface(surface);
  return saved;
}

}  // namespace engine
