/*
 * Adds up what one frame's draw list asks of the rasteriser, grouped by texture. Of walks the
 * batches, sums each quad's covered pixels into a part found by texture name, and sorts the parts
 * by size. Overdraw and ToJson work from those stored parts and the window's size, so they need
 * neither the draw list nor the renderer.
 */
#include "fill_profile.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_cache.h"

namespace bench {
namespace {

// The pixels of one quad inside `area`: exact for an axis-aligned quad, the
// quad's own area (unclipped) for a turned one, which are all small.
double QuadPixels(const engine::Vertex* v, const engine::Rect& area) {
  float min_x = v[0].x, max_x = v[0].x, min_y = v[0].y, max_y = v[0].y;
  for (int i = 1; i < 4; ++i) {
    min_x = std::min(min_x, v[i].x), max_x = std::max(max_x, v[i].x);
    min_y = std::min(min_y, v[i].y), max_y = std::max(max_y, v[i].y);
  }
  // Takes the corners in order round the quad, with the first edge horizontal. The comparison is
  // exact, so the slightest turn sends a quad to the area formula below.
  const bool aligned = v[0].y == v[1].y && v[2].y == v[3].y && v[0].x == v[3].x && v[1].x == v[2].x;
  if (!aligned) {
    // The shoelace formula gives twice the signed area. A diamond with corners (0,-1), (1,0),
    // (0,1), (-1,0) sums to 4, an area of 2; the absolute value makes the winding direction
    // irrelevant.
    double twice = 0;
    for (int i = 0; i < 4; ++i) twice += v[i].x * v[(i + 1) % 4].y - v[(i + 1) % 4].x * v[i].y;
    return std::abs(twice) / 2;
  }
  const engine::Rect hit = engine::Rect{min_x, min_y, max_x - min_x, max_y - min_y}.Intersect(area);
  // Both sides are tested because two negative ones would multiply to a positive area.
  return hit.width > 0 && hit.height > 0 ? static_cast<double>(hit.width) * hit.height : 0;
}

}  // namespace

FillProfile FillProfile::Of(const engine::DrawList& list, engine::Renderer& renderer) {
  FillProfile profile;
  const engine::View& view = list.GetView();
  profile.window_pixels = view.width * view.height;
  const engine::Rect window{0, 0, static_cast<float>(view.width), static_cast<float>(view.height)};
  std::map<std::string, Part> by_name;
  for (const auto& batch : list.Batches()) {
    // Batches without a texture and those with the renderer's white one share a name, so plain
    // fills are counted as one part.
    std::string name = !batch.texture                       ? "flat colour"
                       : batch.texture == &renderer.White() ? "flat colour"
                                                            : renderer.Sprites().NameOf(*batch.texture);
    Part& part = by_name[name];
    part.texture = name;
    ++part.draw_calls;
    // A clip without width stands for no clip, and the whole window is used.
    const engine::Rect area = batch.clip.width > 0 ? batch.clip.Intersect(window) : window;
    // Four vertices make a quad; one to three left over at the end are ignored.
    for (size_t q = 0; q + 3 < batch.vertices.size(); q += 4) {
      ++part.quads;
      (batch.opaque ? part.opaque_pixels : part.blended_pixels) += QuadPixels(&batch.vertices[q], area);
    }
  }
  for (auto& [name, part] : by_name) profile.parts.push_back(part);
  std::sort(profile.parts.begin(), profile.parts.end(), [](const Part& a, const Part& b) {
    return a.blended_pixels + a.opaque_pixels > b.blended_pixels + b.opaque_pixels;
  });
  return profile;
}

double FillProfile::Overdraw() const {
  double pixels = 0;
  for (const Part& part : parts) pixels += part.blended_pixels + part.opaque_pixels;
  // 1,382,400 pixels in a 1280 by 720 window give 1.5. A window without pixels gives 0 instead of
  // a division by zero.
  return window_pixels > 0 ? pixels / window_pixels : 0;
}

nlohmann::json FillProfile::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  int calls = 0;
  double blended = 0, opaque = 0;
  nlohmann::json textures = nlohmann::json::array();
  for (const Part& part : parts) {
    calls += part.draw_calls;
    blended += part.blended_pixels;
    opaque += part.opaque_pixels;
    textures.push_back({{"texture", part.texture},
                        {"draw_calls", part.draw_calls},
                        {"quads", part.quads},
                        {"blended_kpixels", std::round(part.blended_pixels / 100) / 10},
                        {"opaque_kpixels", std::round(part.opaque_pixels / 100) / 10}});
  }
  out["draw_calls"] = calls;
  // Rounded from the raw sum, not from the rounded parts, to a tenth of a thousand: 12,345 pixels
  // become 12.3.
  out["blended_kpixels"] = std::round(blended / 100) / 10;
  out["opaque_kpixels"] = std::round(opaque / 100) / 10;
  out["overdraw"] = std::round(Overdraw() * 100) / 100;
  out["by_texture"] = textures;
  return out;
}

}  // namespace bench
