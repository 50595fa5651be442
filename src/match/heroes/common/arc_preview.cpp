/*
 * Samples the arc once and gives the same points to each line under the mark.
 */
#include "match/heroes/common/arc_preview.h"

#include <vector>

#include "engine/render/line_renderer.h"

namespace Ravok::Controller {

void ArcPreview::Show(engine::Node& mark, const match::Arc& arc) {
  auto points = match::PreviewPoints(arc);
  for (engine::LineRenderer* line : mark.GetComponentsInChildren<engine::LineRenderer>(true)) {
    // The points are world positions, so the mark's own place and turn must not be applied to them
    // again.
    line->SetWorldSpace(true);
    line->SetPoints(std::vector<engine::Vec2>(points.begin(), points.end()));
  }
}

}  // namespace Ravok::Controller
