#pragma once
// How a computer player uses each hero's two skills: when a foe counts as
// in reach, how it aims (straight at the foe, level along the ground, or by
// the stick's pull so that a lob or a drop comes down on the foe), how long
// the cast keeps it from shooting or walking, and which companion follows
// whose shots it must send as extra snapshots.
#include <cstdint>

#include "engine/scene/math.h"

namespace server::bots {

struct SkillHabit {
  enum class Aim : std::uint8_t {
    AtFoe,     // straight at the foe
    Level,     // along the ground toward the foe, on about its level
    Pull,      // only the stick's x counts: pulled by the foe's distance over the reach
    Anywhere,  // whenever it fights (a guard, a ward, a clone, a turret)
  };
  enum class Extra : std::uint8_t { None, Clone, Turret };

  Aim aim = Aim::AtFoe;
  float reach = 0;       // units; 0 for the skill record's range
  double busy = 0;       // seconds after the release in which it neither shoots nor casts
  bool rooted = false;   // nor walks
  bool charges = false;  // it runs into the foe meanwhile
  Extra extra = Extra::None;
};

// `skill` 0 for A, 1 for B; an unknown hero is used like the first.
const SkillHabit& HabitOf(std::uint8_t hero, int skill);

// Whether a foe at `offset` from the bot (feet to feet) is in reach of the
// skill whose record has range `range`.
bool InReach(const SkillHabit& habit, engine::Vec2 offset, float range);

// The skill's aim for a foe at `offset`: a unit vector, or the stick's pull
// along x for a lob or a drop.
engine::Vec2 AimFor(const SkillHabit& habit, engine::Vec2 offset, float range);

}  // namespace server::bots
