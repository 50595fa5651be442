#include "engine/render/sprite_cache.h"

#include <SDL.h>
#include <SDL_image.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <mutex>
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

// The asset step keeps a picture that is byte for byte another one's only
// once: shared_pictures.txt, beside the pictures, gives each name it left out
// and, after a tab, the name of the picture it kept. Read again whenever the
// asset root changes.
class SharedPictures {
 public:
  // The name whose file holds `path`'s picture.
  std::string FileName(std::string_view path) {
    const std::lock_guard<std::mutex> lock(mutex_);
    const LayoutLoader& loader = LayoutLoader::Global();
    if (!read_ || root_ != loader.AssetRoot()) Read(loader);
    auto kept = kept_as_.find(std::string(path));
    return kept != kept_as_.end() ? kept->second : std::string(path);
  }

 private:
  void Read(const LayoutLoader& loader) {
    read_ = true;
    root_ = loader.AssetRoot();
    kept_as_.clear();
    std::ifstream in(loader.AssetPath(kListFile));
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      if (line.empty() || line.front() == '#') continue;
      const size_t tab = line.find('\t');
      if (tab == std::string::npos || tab == 0 || tab + 1 == line.size()) {
        Log::Warning("Sprites", "{} line {}: not a name, a tab and the name kept", kListFile, number);
        continue;
      }
      kept_as_[line.substr(0, tab)] = line.substr(tab + 1);
    }
  }

  static constexpr const char* kListFile = "shared_pictures.txt";
  std::mutex mutex_;
  bool read_ = false;
  std::string root_;
  std::unordered_map<std::string, std::string> kept_as_;
};

std::string FileOf(std::string_view path) {
  static SharedPictures shared;
  return LayoutLoader::Global().AssetPath(shared.FileName(path) + ".png");
}

// Appended to a trimmed picture's path for its own cache entry.
constexpr std::string_view kTrimmedKey = "\n(trimmed)";

// The texels of a straight RGBA picture that are not fully clear, with one
// clear texel kept around them so that filtering at their edge samples what
// it sampled in the whole picture; at least one texel.
SDL_Rect Content(const SDL_Surface& rgba) {
  int left = rgba.w, right = -1, top = rgba.h, bottom = -1;
  for (int y = 0; y < rgba.h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba.pixels) + static_cast<size_t>(y) * rgba.pitch;
    for (int x = 0; x < rgba.w; ++x) {
      if (row[x * 4 + 3] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {0, 0, 1, 1};
  left = std::max(0, left - 1);
  top = std::max(0, top - 1);
  right = std::min(rgba.w - 1, right + 1);
  bottom = std::min(rgba.h - 1, bottom + 1);
  return {left, top, right - left + 1, bottom - top + 1};
}

// Pictures smaller than this a side are drawn whole: their clear margins cost
// less than the batches and quads their pieces would.
constexpr int kLeastCut = 128;
// A cell's side in texels.
constexpr int kCell = 16;

SDL_Surface* Decode(const std::vector<uint8_t>& bytes, const char* type) {
  SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  return stream ? IMG_LoadTyped_RW(stream, 1, type) : nullptr;
}

}  // namespace

std::vector<Sprite::Piece> CutIntoPieces(const uint8_t* rgba, int pitch, int width, int height) {
  if (width < kLeastCut || height < kLeastCut) return {};
  enum Kind : uint8_t { kClear, kMixed, kOpaque };
  const int columns = (width + kCell - 1) / kCell, rows = (height + kCell - 1) / kCell;
  // Bilinear filtering at any point of a cell reads the texels from one
  // before the cell to one past it on each axis; past the picture's edge is
  // clear (the atlas' padding or a texture's border).
  auto kind_of = [&](int column, int row) {
    const int x0 = column * kCell - 1, x1 = (column + 1) * kCell + 1;
    const int y0 = row * kCell - 1, y1 = (row + 1) * kCell + 1;
    bool any = false, all = x0 >= 0 && y0 >= 0 && x1 <= width && y1 <= height;
    for (int y = std::max(0, y0); y < std::min(height, y1); ++y) {
      const uint8_t* bytes = rgba + static_cast<size_t>(y) * pitch;
      for (int x = std::max(0, x0); x < std::min(width, x1); ++x) {
        const uint8_t alpha = bytes[x * 4 + 3];
        any = any || alpha != 0;
        all = all && alpha == 255;
      }
    }
    return all ? kOpaque : any ? kMixed : kClear;
  };
  std::vector<Kind> kinds(static_cast<size_t>(columns) * rows);
  for (int row = 0; row < rows; ++row)
    for (int column = 0; column < columns; ++column)
      kinds[static_cast<size_t>(row) * columns + column] = kind_of(column, row);
  if (std::all_of(kinds.begin(), kinds.end(), [](Kind kind) { return kind == kMixed; })) return {};

  // Runs of one kind along each row of cells, then runs that span the same
  // columns in the rows below joined to them.
  struct Run {
    int first, last, top, bottom;  // cells, inclusive
    Kind kind;
  };
  std::vector<Run> done, open;
  for (int row = 0; row < rows; ++row) {
    std::vector<Run> next;
    for (int column = 0; column < columns;) {
      const Kind kind = kinds[static_cast<size_t>(row) * columns + column];
      int last = column;
      while (last + 1 < columns && kinds[static_cast<size_t>(row) * columns + last + 1] == kind) ++last;
      if (kind != kClear) {
        auto above = std::find_if(open.begin(), open.end(), [&](const Run& run) {
          return run.first == column && run.last == last && run.kind == kind;
        });
        if (above != open.end()) {
          above->bottom = row;
          next.push_back(*above);
          open.erase(above);
        } else {
          next.push_back({column, last, row, row, kind});
        }
      }
      column = last + 1;
    }
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  std::stable_partition(done.begin(), done.end(), [](const Run& run) { return run.kind == kOpaque; });
  std::vector<Sprite::Piece> pieces;
  pieces.reserve(done.size());
  for (const Run& run : done) {
    const int x0 = run.first * kCell, x1 = std::min(width, (run.last + 1) * kCell);
    const int y0 = run.top * kCell, y1 = std::min(height, (run.bottom + 1) * kCell);
    pieces.push_back({{static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                       static_cast<float>(y1 - y0)},
                      run.kind == kOpaque});
  }
  return pieces;
}

// One atlas texture, packed by its skyline: the lowest free row of each run
// of columns. A picture goes where it sits highest, the leftmost such place.
struct SpriteCache::Page {
  struct Span {
    int x, y, width;
  };
  explicit Page(int texels) : side(texels), skyline{{0, 0, texels}} {}

  int side;  // texels, square
  Texture* texture = nullptr;
  std::vector<Span> skyline;

  bool Fit(int width, int height, int& x, int& y) {
    if (width > side || height > side) return false;
    const int room = width + kPadding;
    int best_y = side + 1, best_x = 0;
    for (size_t i = 0; i < skyline.size() && skyline[i].x + width <= side; ++i) {
      int top = 0;
      for (size_t j = i, covered = 0; j < skyline.size() && static_cast<int>(covered) < room; ++j) {
        top = std::max(top, skyline[j].y);
        covered += skyline[j].width;
      }
      if (top + height <= side && top < best_y) {
        best_y = top;
        best_x = skyline[i].x;
      }
    }
    if (best_y > side) return false;
    x = best_x;
    y = best_y;
    Raise(best_x, std::min(best_x + room, side), best_y + height + kPadding);
    return true;
  }

 private:
  // Columns [from, to) now end at row `top`.
  void Raise(int from, int to, int top) {
    std::vector<Span> next;
    next.reserve(skyline.size() + 2);
    auto push = [&next](Span span) {
      if (!next.empty() && next.back().y == span.y)
        next.back().width += span.width;
      else
        next.push_back(span);
    };
    bool raised = false;
    for (const Span& span : skyline) {
      const int end = span.x + span.width;
      if (end <= from || span.x >= to) {
        push(span);
        continue;
      }
      if (span.x < from) push({span.x, span.y, from - span.x});
      if (!raised) push({from, top, to - from});
      raised = true;
      if (end > to) push({to, span.y, end - to});
    }
    skyline = std::move(next);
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

const Sprite* SpriteCache::Get(std::string_view path) { return Load(path, false); }

const Sprite* SpriteCache::GetTrimmed(std::string_view path) { return Load(path, true); }

const Sprite* SpriteCache::Load(std::string_view path, bool trim) {
  if (path.empty()) return nullptr;
  std::string key(path);
  if (trim) key += kTrimmedKey;
  if (auto it = sprites_.find(key); it != sprites_.end()) return it->second.get();
  if (!slices_loaded_) LoadSlices();
  if (auto kept = encoded_.find(std::string(path)); kept != encoded_.end()) {
    // Made from bytes once, and dropped since: decoded again.
    if (SDL_Surface* surface = Decode(kept->second.bytes, kept->second.type)) return Add(key, surface, trim);
    sprites_[key] = nullptr;
    return nullptr;
  }
  SDL_Surface* surface = IMG_Load(FileOf(path).c_str());
  if (!surface) {
    Log::Error("Sprites", "picture '{}' is missing or broken: {}", path, IMG_GetError());
    sprites_[key] = nullptr;
    return nullptr;
  }
  return Add(key, surface, trim);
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
  SDL_Surface* surface = Decode(bytes, type);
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
  encoded_[name] = {bytes, type};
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
      // New pixels, new pieces (a picture of its own has them).
      if (std::find(own_textures_.begin(), own_textures_.end(), sprite.texture) != own_textures_.end())
        sprite.pieces =
            CutIntoPieces(static_cast<const uint8_t*>(rgba->pixels), rgba->pitch, rgba->w, rgba->h);
      SDL_FreeSurface(rgba);
      SDL_FreeSurface(surface);
      return &sprite;
    }
  }
  sprites_.erase(name);
  return Add(name, surface);
}

SpriteCache::Page& SpriteCache::Place(int width, int height, int& x, int& y) {
  for (auto& page : pages_)
    if (page->Fit(width, height, x, y)) return *page;
  // The first page is a full one; a page for what spills over it is as small
  // as holds the picture, down to half a full one's side, as the few pictures a
  // scene has past its first page would leave most of a full page empty.
  int side = kPageSize;
  if (!pages_.empty())
    side =
        std::clamp(static_cast<int>(std::bit_ceil(static_cast<unsigned>(std::max(width, height) + kPadding))),
                   kPageSize / 2, kPageSize);
  pages_.push_back(std::make_unique<Page>(side));
  Page& page = *pages_.back();
  page.texture = &renderer_.CreateTexture(side, side);
  renderer_.FillTexture(*page.texture, 0, 0, side, side, 0);
  page.Fit(width, height, x, y);
  return page;
}

const Sprite* SpriteCache::Add(const std::string& key, void* raw, bool trim) {
  SDL_Surface* loaded = static_cast<SDL_Surface*>(raw);
  SDL_Surface* rgba = loaded;
  if (loaded->format->format != SDL_PIXELFORMAT_ABGR8888) {
    rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
  }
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
  // What is uploaded: the whole picture, or its content.
  const SDL_Rect part = trim ? Content(*rgba) : SDL_Rect{0, 0, rgba->w, rgba->h};
  sprite->content = {static_cast<float>(part.x), static_cast<float>(part.y), static_cast<float>(part.w),
                     static_cast<float>(part.h)};
  const void* pixels = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(part.y) * rgba->pitch +
                       static_cast<size_t>(part.x) * 4;
  if (part.w > kOwnTexture || part.h > kOwnTexture) {
    // A border of one clear texel on every side: the software renderer may
    // sample a texel past the edge of a quad that reaches the screen's edge.
    int width = part.w + 2, height = part.h + 2;
    Texture& texture = renderer_.CreateTexture(width, height);
    renderer_.FillTexture(texture, 0, 0, width, 1, 0);
    renderer_.FillTexture(texture, 0, height - 1, width, 1, 0);
    renderer_.FillTexture(texture, 0, 1, 1, height - 2, 0);
    renderer_.FillTexture(texture, width - 1, 1, 1, height - 2, 0);
    renderer_.UpdateTexture(texture, 1, 1, part.w, part.h, pixels, rgba->pitch);
    own_textures_.push_back(&texture);
    sprite->texture = &texture;
    // The large pictures (the backdrops) are cut into pieces; in an atlas
    // page, pieces drawn without blending would split the batches they share.
    if (!trim && !sprite->sliced)
      sprite->pieces =
          CutIntoPieces(static_cast<const uint8_t*>(rgba->pixels), rgba->pitch, rgba->w, rgba->h);
    sprite->uv = {1.0f / width, 1.0f / height, static_cast<float>(part.w) / width,
                  static_cast<float>(part.h) / height};
  } else {
    int x = 0, y = 0;
    Page& page = Place(part.w, part.h, x, y);
    renderer_.UpdateTexture(*page.texture, x, y, part.w, part.h, pixels, rgba->pitch);
    sprite->texture = page.texture;
    float inv = 1.0f / static_cast<float>(page.side);
    sprite->uv = {x * inv, y * inv, part.w * inv, part.h * inv};
  }
  SDL_FreeSurface(rgba);
  const Sprite* result = sprite.get();
  sprites_[key] = std::move(sprite);
  return result;
}

std::string SpriteCache::NameOf(const Texture& texture) const {
  for (size_t i = 0; i < pages_.size(); ++i)
    if (pages_[i]->texture == &texture) return "atlas page " + std::to_string(i + 1);
  for (const auto& [key, sprite] : sprites_)
    if (sprite && sprite->texture == &texture) return key.substr(0, key.find(kTrimmedKey));
  return "other";
}

void SpriteCache::DropPictures() {
  std::erase_if(sprites_, [](const auto& entry) { return entry.second != nullptr; });
  for (auto& page : pages_) renderer_.DestroyTexture(*page->texture);
  for (Texture* texture : own_textures_) renderer_.DestroyTexture(*texture);
  pages_.clear();
  own_textures_.clear();
#if defined(__GLIBC__)
  // The freed pages of every thread's heap go back to the system now, not
  // whenever the heap's top happens to be free.
  malloc_trim(0);
#endif
}

}  // namespace engine
