/*
 * Opens fonts through SDL_ttf and packs their drawn glyphs into shared texture pages. GetGlyph
 * asks GetFace for the font at a size and outline, tries the fallback file for letters the first
 * one lacks, then draws the letter once and keeps its metrics and place on the page. Faces outlive
 * the glyphs: dropping glyphs or textures clears the pages but leaves the fonts open.
 */
#include "engine/render/font_cache.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <zlib.h>

#include <filesystem>

#include "engine/render/renderer.h"
#include "engine/scene/layout_loader.h"
#include "engine/services/log.h"

namespace engine {
namespace {

constexpr int kPageSize = 1024;
constexpr int kPadding = 1;

std::string Resolve(const std::string& file) {
  // Empty and absolute paths pass through unchanged; others are looked up among the assets.
  if (file.empty() || file.front() == '/') return file;
  return LayoutLoader::Global().AssetPath(file);
}

// The whole of a gzip file, or false when it cannot be read to its end.
bool Inflate(const std::string& path, std::vector<unsigned char>& bytes) {
  gzFile file = gzopen(path.c_str(), "rb");
  if (!file) return false;
  std::vector<unsigned char> chunk(1 << 16);
  int read = 0;
  while ((read = gzread(file, chunk.data(), static_cast<unsigned>(chunk.size()))) > 0)
    bytes.insert(bytes.end(), chunk.begin(), chunk.begin() + read);
  // gzread gives 0 at the end and -1 on an error. A file cut short can also end in 0, which
  // gzclose then reports, so both results are needed.
  const bool whole = read == 0;
  return gzclose(file) == Z_OK && whole;
}

// A face of the font file at a size, or nullptr with SDL's error. A font
// stored deflated is read into `inflated` once; its faces of every size read
// from there.
TTF_Font* OpenFace(const std::string& path, int pixels,
                   std::unordered_map<std::string, std::vector<unsigned char>>& inflated) {
  if (!path.ends_with(".gz")) return TTF_OpenFont(path.c_str(), pixels);
  auto file = inflated.find(path);
  if (file == inflated.end()) {
    std::vector<unsigned char> bytes;
    if (!Inflate(path, bytes) || bytes.empty()) {
      TTF_SetError("the file is missing or not whole");
      return nullptr;
    }
    file = inflated.emplace(path, std::move(bytes)).first;
  }
  // SDL reads straight from these bytes without copying them, so the entry must stay unchanged
  // while a face is open. The 1 below lets SDL_ttf close the stream along with the font.
  SDL_RWops* memory = SDL_RWFromConstMem(file->second.data(), static_cast<int>(file->second.size()));
  return memory ? TTF_OpenFontRW(memory, 1, pixels) : nullptr;
}

}  // namespace

struct FontCache::Face {
  TTF_Font* font = nullptr;
  int id = 0;
  ~Face() {
    if (font) TTF_CloseFont(font);
  }
};

// Glyphs fill a page in rows from the top: x and y are the next free spot, row the height of the
// tallest glyph in the current row.
struct FontCache::Page {
  Texture* texture = nullptr;
  int x = 0, y = 0, row = 0;
};

FontCache& FontCache::Global() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() {
  // Faces must be closed before TTF_Quit, as their destructor calls into SDL_ttf.
  faces_.clear();
  if (TTF_WasInit()) TTF_Quit();
}

void FontCache::SetFont(std::string name, std::string file, std::string fallback_file) {
  files_[std::move(name)] = {std::move(file), std::move(fallback_file)};
}

bool FontCache::HasFont(std::string_view name) const { return files_.count(std::string(name)) > 0; }

FontCache::Face* FontCache::GetFace(std::string_view font, int pixels, int outline, bool fallback) {
  // Size and outline are part of the key, since both are set on the opened font: "regular/32/2/0"
  // is the primary file at 32 pixels with outline 2.
  std::string key = fmt::format("{}/{}/{}/{}", font, pixels, outline, fallback ? 1 : 0);
  if (auto it = faces_.find(key); it != faces_.end()) return it->second.get();
  if (!TTF_WasInit() && TTF_Init() != 0) {
    Log::Error("Fonts", "text cannot be drawn: {}", TTF_GetError());
    return nullptr;
  }
  auto files = files_.find(std::string(font));
  // An unknown name uses the files of "regular", but its face is still stored under the name asked
  // for.
  if (files == files_.end()) files = files_.find("regular");
  if (files == files_.end()) {
    Log::Error("Fonts", "no font '{}'", font);
    // The stored null makes later calls return early, so the error is logged once per key. A
    // failed TTF_Init is not stored and is tried again.
    faces_[key] = nullptr;
    return nullptr;
  }
  std::string path = Resolve(fallback ? files->second.second : files->second.first);
  auto face = std::make_unique<Face>();
  face->font = OpenFace(path, pixels, inflated_);
  if (!face->font) {
    Log::Error("Fonts", "font file '{}' cannot be opened: {}", path, TTF_GetError());
    faces_[key] = nullptr;
    return nullptr;
  }
  TTF_SetFontHinting(face->font, TTF_HINTING_LIGHT);
  if (outline > 0) TTF_SetFontOutline(face->font, outline);
  face->id = ++face_ids_;
  Face* result = face.get();
  faces_[key] = std::move(face);
  return result;
}

const Glyph* FontCache::GetGlyph(std::string_view font, int pixels, int outline, char32_t letter) {
  Face* primary = GetFace(font, pixels, outline, false);
  if (!primary) return nullptr;
  Face* face = primary;
  // When neither file has the letter, the primary face stays and draws its own missing-glyph
  // shape.
  if (!TTF_GlyphIsProvided32(primary->font, letter)) {
    Face* fallback = GetFace(font, pixels, outline, true);
    if (fallback && TTF_GlyphIsProvided32(fallback->font, letter)) face = fallback;
  }
  // Face id in the high half, letter in the low half, so the same letter from two sizes, outlines
  // or files never collides.
  uint64_t key = (static_cast<uint64_t>(face->id) << 32) | letter;
  if (auto it = glyphs_.find(key); it != glyphs_.end()) return &it->second;
  Glyph glyph;
  glyph.face = face->id;
  int min_x = 0, max_x = 0, min_y = 0, max_y = 0, advance = 0;
  TTF_GlyphMetrics32(face->font, letter, &min_x, &max_x, &min_y, &max_y, &advance);
  glyph.advance = static_cast<float>(advance);
  // Blanks need only their advance; without a renderer there is no page to draw on.
  if (letter != ' ' && letter != '\t' && Renderer::Exists()) {
    SDL_Surface* drawn = TTF_RenderGlyph32_Blended(face->font, letter, SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = drawn ? SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (drawn) SDL_FreeSurface(drawn);
    // A glyph too large for a page keeps its advance but gets no picture.
    if (rgba && rgba->w > 0 && rgba->h > 0 && rgba->w < kPageSize && rgba->h < kPageSize) {
      Page* page = pages_.empty() ? nullptr : pages_.back().get();
      // Starts a new row when the width does not fit: at x = 1000 a glyph 30 wide would reach
      // 1030, past 1024, so after a row 40 high y grows by 41. Only the last page is tried;
      // earlier ones are not revisited.
      auto fits = [&](Page* p) {
        if (!p) return false;
        if (p->x + rgba->w > kPageSize) {
          p->x = 0;
          p->y += p->row + kPadding;
          p->row = 0;
        }
        return p->y + rgba->h <= kPageSize;
      };
      if (!fits(page)) {
        pages_.push_back(std::make_unique<Page>());
        page = pages_.back().get();
        Renderer& renderer = Renderer::Current();
        page->texture = &renderer.CreateTexture(kPageSize, kPageSize);
        renderer.FillTexture(*page->texture, 0, 0, kPageSize, kPageSize, 0x00FFFFFFu);
      }
      Renderer::Current().UpdateTexture(*page->texture, page->x, page->y, rgba->w, rgba->h, rgba->pixels,
                                        rgba->pitch);
      float inv = 1.0f / kPageSize;
      glyph.texture = page->texture;
      glyph.uv = {page->x * inv, page->y * inv, rgba->w * inv, rgba->h * inv};
      glyph.size = {static_cast<float>(rgba->w), static_cast<float>(rgba->h)};
      // A capital's mark (À, Ấ) may rise above the font's ascent; its picture
      // then starts that much higher, and the baseline stays where it is.
      int ascent = TTF_FontAscent(face->font);
      // With an ascent of 30 and a mark reaching 34, top becomes -4.
      if (max_y > ascent) glyph.top = static_cast<float>(ascent - max_y);
      page->x += rgba->w + kPadding;
      page->row = std::max(page->row, rgba->h);
    }
    if (rgba) SDL_FreeSurface(rgba);
  }
  return &(glyphs_[key] = glyph);
}

float FontCache::LineHeight(std::string_view font, int pixels) {
  Face* face = GetFace(font, pixels, 0, false);
  // Without a face the pixel size serves as the height, so layout still gets a usable number.
  return face ? static_cast<float>(TTF_FontHeight(face->font)) : static_cast<float>(pixels);
}

float FontCache::Ascent(std::string_view font, int pixels) {
  Face* face = GetFace(font, pixels, 0, false);
  return face ? static_cast<float>(TTF_FontAscent(face->font)) : static_cast<float>(pixels);
}

float FontCache::Kerning(std::string_view font, int pixels, const Glyph& left, char32_t left_letter,
                         char32_t right_letter) {
  Face* face = GetFace(font, pixels, 0, false);
  // The ids match only when the left glyph came from the plain primary face; one from the fallback
  // or an outlined face gets no kerning.
  if (!face || face->id != left.face) return 0;
  return static_cast<float>(TTF_GetFontKerningSizeGlyphs32(face->font, left_letter, right_letter));
}

void FontCache::DropGlyphs() {
  // Textures are destroyed first, because the pages cleared below hold the pointers to them.
  if (Renderer::Exists())
    for (const auto& page : pages_) Renderer::Current().DestroyTexture(*page->texture);
  DropTextures();
}

// Forgets glyphs and pages without calling the renderer. Pointers from GetGlyph are invalid
// afterwards, and the raised generation marks that change.
void FontCache::DropTextures() {
  ++generation_;
  glyphs_.clear();
  pages_.clear();
}

}  // namespace engine
