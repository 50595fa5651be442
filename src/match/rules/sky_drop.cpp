/*
 * Holds two fixed drop patterns and turns a pattern into world positions and delays for one cast.
 */
#include "match/rules/sky_drop.h"

namespace match {

const SkyDrop& DvaMissileDrop() {
  // Built on the first call and shared by reference afterwards, so callers may keep the reference.
  static const SkyDrop missiles{.pieces = {{.x_offset = -1, .height = 13},
                                           {.x_offset = 0, .height = 12},
                                           {.x_offset = 1, .height = 13}}};
  return missiles;
}

const SkyDrop& MeiIcicleDrop() {
  static const SkyDrop icicles{.pieces = {{.x_offset = -1, .height = 12, .delay_seconds = 0},
                                          {.x_offset = 0, .height = 12, .delay_seconds = 0.5f},
                                          {.x_offset = 1, .height = 12, .delay_seconds = 1.0f}}};
  return icicles;
}

float DropPointX(float caster_x, float stick_x, float range) { return caster_x + stick_x * range; }

// Caster x 10, stick -0.5 and range 8 put the middle at 6, so offsets -1, 0 and 1 fall at 5, 6 and
// 7. Heights and delays pass through unchanged.
std::vector<PlannedDrop> PlanSkyDrop(const SkyDrop& drop, float caster_x, float stick_x, float range) {
  const float middle = DropPointX(caster_x, stick_x, range);
  std::vector<PlannedDrop> planned;
  planned.reserve(drop.pieces.size());
  for (const SkyDropPiece& piece : drop.pieces)
    planned.push_back({{middle + piece.x_offset, piece.height}, piece.delay_seconds});
  return planned;
}

}  // namespace match
