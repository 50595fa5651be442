#include "match/rules/sky_drop.h"

namespace match {

float DropPointX(float caster_x, float stick_x, float range) { return caster_x + stick_x * range; }

std::vector<PlannedDrop> PlanSkyDrop(const SkyDrop& drop, float caster_x, float stick_x, float range) {
  const float middle = DropPointX(caster_x, stick_x, range);
  std::vector<PlannedDrop> planned;
  planned.reserve(drop.pieces.size());
  for (const SkyDropPiece& piece : drop.pieces)
    planned.push_back({{middle + piece.x_offset, piece.height}, piece.delay_seconds});
  return planned;
}

}  // namespace match
