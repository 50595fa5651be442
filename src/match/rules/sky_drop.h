#pragma once
// A drop from the sky: a skill that lets things fall onto a point the stick
// chose on the ground line, each from a fixed world height (not the
// caster's), a little to either side and a moment apart. The point is the
// caster's x moved along the stick's x by the skill's range; only the
// stick's x counts, so a stick held straight up drops onto the caster.
// Free of any scene, so that the client draws and the server judges the
// same falling columns.
#include <vector>

#include "engine/scene/math.h"

namespace match {

// Below this world height a falling thing has left the map for good.
constexpr float kFallFloor = -15.0f;

struct SkyDropPiece {
  float x_offset = 0;       // from the drop point, world units
  float height = 0;         // the world height it falls from
  float delay_seconds = 0;  // after the cast
};

struct SkyDrop {
  std::vector<SkyDropPiece> pieces;
};

// One piece of a drop, ready to let fall.
struct PlannedDrop {
  engine::Vec2 origin;
  float delay_seconds = 0;
};

// Dva's missiles: three at once, the outer two a unit higher than the middle one.
const SkyDrop& DvaMissileDrop();
// Mei's icicles: three from one height, left to right, half a second apart.
const SkyDrop& MeiIcicleDrop();

// The x the drop falls around: `caster_x` + `stick_x` x `range`.
float DropPointX(float caster_x, float stick_x, float range);
// The drop's pieces around `caster_x` + `stick_x` x `range`, in the drop's order.
std::vector<PlannedDrop> PlanSkyDrop(const SkyDrop& drop, float caster_x, float stick_x, float range);

}  // namespace match
