#pragma once
// Where one frame's rasteriser work goes: for each texture the frame draws
// with, its draw calls, quads and the window pixels they cover, with and
// without blending. Pixels are counted inside the window and the clip, so a
// picture larger than the window counts only what lands on it.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class DrawList;
class Renderer;
}  // namespace engine

namespace bench {

struct FillProfile {
  struct Part {
    std::string texture;
    int draw_calls = 0, quads = 0;
    double blended_pixels = 0, opaque_pixels = 0;
  };
  std::vector<Part> parts;  // the most pixels first
  int window_pixels = 0;

  static FillProfile Of(const engine::DrawList& list, engine::Renderer& renderer);
  // Pixels filled over the window's: 1 is each pixel once.
  double Overdraw() const;
  nlohmann::json ToJson() const;
};

}  // namespace bench
