#pragma once
// What each of the twelve heroes' shot and two skills does on the server: a
// row a hero, each cast planned as the pieces of skill_pieces.h from what
// the caster's snapshot says (its gun tip, its aim, where it stands) and the
// hero's three bullet records. The client reports no hit; these plans are
// what the match judges, with the client's own figures: volleys, arcs,
// drops and orbits come from the formulas both sides share.
#include <cstdint>
#include <vector>

#include "engine/scene/math.h"
#include "protocol/match/match_records.h"
#include "server/match/skill_pieces.h"

namespace server::match {

enum class Cast : std::uint8_t { Shot, SkillA, SkillB };

struct CastInput {
  engine::Vec2 fire_point;  // the gun tip the snapshot names
  engine::Vec2 aim;         // its Direction for a shot, its DirectSkill for a skill, as sent
  engine::Vec2 feet;        // where the caster stands
  float facing = 1;         // +1 right, -1 left
  Ravok::Controller::PropertiesGun guns;
  int draw = 0;  // 0 to 99, for a hero whose cast takes a chance
};

// The pieces of `cast` by `hero` (0 to 11); none for an unknown hero.
std::vector<Deed> PlanCast(std::uint8_t hero, Cast cast, const CastInput& input);

// A shot of a companion's extra snapshot: the clone copies its owner's
// normal shot, the turret fires a shell with the skill-B record.
std::vector<Deed> PlanCompanionShot(Companion::Kind kind, std::uint8_t hero, const CastInput& input);

// Figures the rows share with the rest of the match.
inline constexpr double kZuzezOrbSeconds = 5;
inline constexpr int kZuzezOrbs = 3;  // the orb field's content holds three orbs
inline constexpr double kCloneSeconds = 10;
inline constexpr double kTurretDelay = 1, kTurretSeconds = 10;
inline constexpr int kTurretShots = 20;
inline constexpr double kTurretTick = 0.5;        // seconds between the turret's looks for a target
inline constexpr float kTurretPivotLift = 0.62f;  // its barrel's pivot over the point its snapshot names

}  // namespace server::match
