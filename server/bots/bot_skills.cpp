#include "server/bots/bot_skills.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace server::bots {
namespace {

using Aim = SkillHabit::Aim;
using Extra = SkillHabit::Extra;

constexpr float kLevel = 1;      // units of height a level shot or a lob still finds its foe at
constexpr float kNear = 3;       // a foe this near is worth a burst, a ram or a freeze
constexpr float kFighting = 10;  // the guards and helpers: whenever a foe is this near

// A and B of each hero, in hero order; the busy times are the client's own
// while the cast holds its controls.
constexpr std::array<std::array<SkillHabit, 2>, 12> kHabits{{
    {{{Aim::AtFoe}, {Aim::AtFoe, 0, 0.5}}},                           // fan, frost arrow
    {{{Aim::AtFoe}, {Aim::AtFoe}}},                                   // bolts
    {{{Aim::AtFoe}, {Aim::Level}}},                                   // piercer, barrel
    {{{Aim::Pull}, {Aim::Pull, 0, 0.7}}},                             // mine, rocket
    {{{Aim::Anywhere, kNear, 5, false, true}, {Aim::Pull, 0, 1.1}}},  // ram, missiles
    {{{Aim::AtFoe, 0, 0.3}, {Aim::Anywhere, kFighting, 0.5}}},        // rocket, ward
    {{{Aim::Anywhere, kFighting, 2},
      {Aim::Anywhere, kFighting, 0, false, false, Extra::Clone}}},  // stance, clone
    {{{Aim::Anywhere, 0, 1.25, true}, {Aim::Anywhere, kNear}}},     // blast, orbs
    {{{Aim::Anywhere, 9, 0.5},
      {Aim::Anywhere, kFighting, 1, true, false, Extra::Turret}}},  // grenades, turret
    {{{Aim::Anywhere, kFighting, 4}, {Aim::Anywhere, 0, 1.5}}},     // water, waves
    {{{Aim::Anywhere, kNear, 4, true}, {Aim::Pull}}},               // frozen, icicles
    {{{Aim::AtFoe, 0, 1.62, true}, {Aim::Level, kFighting}}},       // hook, bomb
}};

}  // namespace

const SkillHabit& HabitOf(std::uint8_t hero, int skill) {
  return kHabits[hero < kHabits.size() ? hero : 0][skill == 0 ? 0 : 1];
}

bool InReach(const SkillHabit& habit, engine::Vec2 offset, float range) {
  float reach = habit.reach > 0 ? habit.reach : range;
  switch (habit.aim) {
    case Aim::AtFoe:
    case Aim::Anywhere: return offset.Length() <= reach;
    case Aim::Level: return std::abs(offset.y) <= kLevel && std::abs(offset.x) <= reach;
    case Aim::Pull: return std::abs(offset.y) <= 2 * kLevel && std::abs(offset.x) <= reach;
  }
  return false;
}

engine::Vec2 AimFor(const SkillHabit& habit, engine::Vec2 offset, float range) {
  float side = offset.x < 0 ? -1.0f : 1.0f;
  if (habit.aim == Aim::Level) return {side, 0};
  if (habit.aim == Aim::Pull) {
    if (!(range > 0)) return {side, 0};
    return {std::clamp(offset.x / range, -1.0f, 1.0f), 0};
  }
  float length = offset.Length();
  return length > 1e-4f ? offset / length : engine::Vec2{side, 0};
}

}  // namespace server::bots
