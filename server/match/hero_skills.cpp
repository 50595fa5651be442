/*
 * Turns a cast into a list of timed deeds, without judging any hit itself. PlanCast picks the
 * hero's row in kRows and calls the planner for the shot or skill; planners build shots with Line,
 * StickLine, Lob or Drops and set the contact, status or timing that differs, or return another
 * piece such as a ward or a ram. A deed is a delay in seconds, a mark and a piece: where the mark
 * is true, a place in the piece is an offset from the caster's feet, otherwise it is a world
 * point. The planners keep no state between casts.
 */
#include "server/match/hero_skills.h"

#include <array>
#include <cmath>

#include "match/rules/arc.h"
#include "match/rules/sky_drop.h"
#include "match/rules/volley.h"
#include "server/match/hero_loadout.h"

namespace server::match {
namespace {

using Ravok::Controller::PropertiesBullet;
using Plan = std::vector<Deed> (*)(const CastInput&);

constexpr float kGravesBarrelLift = 0.5f;  // the rolling barrel's middle over the feet
constexpr float kLucianWaveLift = 0.5f;
constexpr float kBindSeconds = 2, kFreezeSeconds = 2;

// The force goes through KnockBackOf because the record holds the client's larger figure; copied
// as it stands, it would push twenty times as hard.
HitEffect HitOf(const PropertiesBullet& record) { return {record.Damage, KnockBackOf(record)}; }

Shot Line(engine::Vec2 from, engine::Vec2 aim, const PropertiesBullet& record) {
  Shot shot;
  shot.from = from;
  shot.direction = ::match::Normalised(aim);
  shot.speed = record.Speed;
  shot.range = record.Distance;
  shot.hit = HitOf(record);
  return shot;
}

// A line along an aim that is not made unit first: a stick pulled half-way
// flies half as far and half as fast.
Shot StickLine(engine::Vec2 from, engine::Vec2 aim, const PropertiesBullet& record) {
  Shot shot = Line(from, aim, record);
  // Speed and range shrink together, so the time in flight stays the same: at half pull, speed 16
  // and range 14 become 8 and 7. A pull longer than 1 counts as 1, and a stick at rest gives 0 for
  // both.
  float pull = std::fmin(aim.Length(), 1.0f);
  shot.speed *= pull;
  shot.range *= pull;
  return shot;
}

Shot Lob(engine::Vec2 from, float reach_x, float peak, float seconds, const PropertiesBullet& record) {
  Shot shot;
  shot.flight = Flight::Arc;
  shot.from = from;
  // The arc ends level with its start, reach_x to the side. Its duration is given apart from the
  // reach, so a longer throw has to cover the ground faster.
  shot.arc = ::match::ArcOver(from, from + engine::Vec2{reach_x, 0}, peak);
  shot.arc_seconds = seconds;
  shot.flies_on = true;
  shot.speed = record.Speed;
  shot.hit = HitOf(record);
  return shot;
}

std::vector<Deed> Drops(const ::match::SkyDrop& drop, const CastInput& in, const PropertiesBullet& record) {
  std::vector<Deed> deeds;
  // A stick beyond full tilt counts as full. fmin and fmax pass over a NaN, so one comes out as 1
  // and does not spread into the drop positions.
  float stick_x = std::fmax(-1.0f, std::fmin(1.0f, in.aim.x));
  for (const ::match::PlannedDrop& shell : ::match::PlanSkyDrop(drop, in.feet.x, stick_x, record.Distance)) {
    Shot shot;
    shot.flight = Flight::Fall;
    shot.from = shell.origin;
    shot.hit = HitOf(record);
    deeds.push_back({shell.delay_seconds, false, shot});
  }
  return deeds;
}

float AimX(const CastInput& in) { return std::fmax(-1.0f, std::fmin(1.0f, in.aim.x)); }

// ---- The shot most heroes share, and the rows ----

std::vector<Deed> PlainShot(const CastInput& in) {
  return {{0, false, Line(in.fire_point, in.aim, in.guns.NormalBullet)}};
}

std::vector<Deed> ZidoFan(const CastInput& in) {
  ::match::Volley fan{{{-10}, {0}, {10}}};
  std::vector<Deed> deeds;
  for (const ::match::PlannedShot& arrow : ::match::PlanVolley(fan, in.fire_point, in.aim))
    deeds.push_back({0, false, Line(arrow.origin, arrow.direction, in.guns.SkillABullet)});
  return deeds;
}
// The start and the aim are fixed at the cast, as a world point and a direction, though the arrow
// leaves half a second later.
std::vector<Deed> ZidoFrostArrow(const CastInput& in) {
  Shot arrow = Line(in.fire_point, in.aim, in.guns.SkillBBullet);
  arrow.hit.status = kStatusStun;
  arrow.hit.status_kind = kFreezeEffect;
  arrow.hit.status_seconds = kFreezeSeconds;
  return {{0.5, false, arrow}};
}

std::vector<Deed> EzrealBolt(const CastInput& in) {
  return {{0, false, Line(in.fire_point, in.aim, in.guns.SkillABullet)}};
}
std::vector<Deed> EzrealSeeker(const CastInput& in) {
  Shot bolt = StickLine(in.fire_point, in.aim, in.guns.SkillBBullet);
  bolt.contact = OnContact::Pierce;
  bolt.through_ground = true;
  return {{0, false, bolt}};
}

std::vector<Deed> GravesPiercer(const CastInput& in) {
  Shot shot = StickLine(in.fire_point, in.aim, in.guns.SkillABullet);
  shot.contact = OnContact::Pierce;
  shot.through_ground = true;
  shot.hit.status = kStatusBind;
  shot.hit.status_kind = kBindEffect;
  shot.hit.status_seconds = kBindSeconds;
  return {{0, false, shot}};
}
std::vector<Deed> GravesBarrel(const CastInput& in) {
  // The aim plays no part: the barrel starts one unit ahead of the feet and goes level, the way
  // the caster faces.
  Shot barrel =
      Line(in.feet + engine::Vec2{in.facing, kGravesBarrelLift}, {in.facing, 0}, in.guns.SkillBBullet);
  barrel.contact = OnContact::Pierce;
  barrel.through_ground = true;
  return {{0, false, barrel}};
}

std::vector<Deed> JinxMine(const CastInput& in) {
  // The stick sets how far the mine goes: with a range of 7, a stick at 0.5 throws it 3.5 to the
  // right and one at -1 throws it 7 to the left.
  Shot mine = Lob(in.fire_point, AimX(in) * in.guns.SkillABullet.Distance, 3, 0.4f, in.guns.SkillABullet);
  mine.contact = OnContact::Mine;
  mine.fuse_seconds = 5;
  mine.blast_radius = 1.5f;
  return {{0, false, mine}};
}
std::vector<Deed> JinxRocket(const CastInput& in) {
  return {{0, false,
           Lob(in.fire_point, AimX(in) * in.guns.SkillBBullet.Distance, 3.5f, 1, in.guns.SkillBBullet)}};
}

std::vector<Deed> DvaFlight(const CastInput& in) {
  // The damage follows the skill-A record, but the push does not: KnockBack turns the fixed 300
  // into 15.
  return {{0, false, Ram{5, {in.guns.SkillABullet.Damage, KnockBack(300)}}}};
}
std::vector<Deed> DvaMissiles(const CastInput& in) {
  return Drops(::match::DvaMissileDrop(), in, in.guns.SkillBBullet);
}

std::vector<Deed> CaitlynRocket(const CastInput& in) {
  return {{0, false, Line(in.fire_point, in.aim, in.guns.SkillABullet)}};
}
std::vector<Deed> CaitlynWard(const CastInput& in) {
  // Nothing flies here, so the record's distance serves as the ward's radius. The ward is placed
  // one unit ahead of the caster, on the side faced.
  return {{0.5, true, Ward{{in.facing, 0}, 6, in.guns.SkillBBullet.Distance, 15, 1}}};
}

std::vector<Deed> GenjiStance(const CastInput&) { return {{0, false, Guard{2, false}}}; }
std::vector<Deed> GenjiClone(const CastInput&) {
  return {{0, false, Companion{Companion::Kind::Clone, kCloneSeconds, 0, {}}}};
}

std::vector<Deed> ZuzezShot(const CastInput& in) {
  // The client draws 0 to 99 and takes the long wind-up above 50.
  double delay = in.draw > 50 ? 0.4 : 0.3;
  // A draw of 50 still gets the short delay and 51 the long one, so 51 of the 100 values give 0.3
  // and 49 give 0.4.
  return {{delay, true, Line(in.fire_point - in.feet, in.aim, in.guns.NormalBullet)}};
}
std::vector<Deed> ZuzezBlast(const CastInput& in) {
  const PropertiesBullet& record = in.guns.SkillABullet;
  // The damage is 0, so the blast only pushes; the record's distance is its radius, not a flight
  // range.
  return {{0.75, true, Burst{in.fire_point - in.feet, record.Distance, {0, KnockBackOf(record)}}}};
}
std::vector<Deed> ZuzezOrbs(const CastInput&) {
  return {{0, false, OrbField{kZuzezOrbs, kZuzezOrbSeconds, 0.3f, {10, 0}}}};
}

// Six grenades in pairs, as his gun throws them: from the middle of his box
// (0.75 over his feet), pairs 0.5 apart in height, landing 5, 7 and 9 to
// each side and 7 below where they leave.
std::vector<Deed> JunkratGrenades(const CastInput&) {
  constexpr float kThrowLift = 0.75f;
  constexpr ::match::PairedLobs kGrenades{
      .pairs = 3, .rise = 0.5f, .reach = 5, .reach_step = 2, .drop = 7, .peak = 7};
  std::vector<Deed> deeds;
  for (const ::match::Arc& arc : ::match::PlanPairedLobs(kGrenades, {0, kThrowLift})) {
    Shot grenade;
    grenade.flight = Flight::Arc;
    grenade.from = arc.start;
    grenade.arc = arc;
    grenade.arc_seconds = 1;
    // A fixed 15 damage and no push: the caster's bullet records do not affect the grenades.
    grenade.hit = {15, 0};
    deeds.push_back({0.5, true, grenade});
  }
  return deeds;
}
std::vector<Deed> JunkratTurret(const CastInput& in) {
  return {
      {kTurretDelay, true, Companion{Companion::Kind::Turret, kTurretSeconds, kTurretShots, {in.facing, 0}}}};
}

std::vector<Deed> LucianDoubleShot(const CastInput& in) {
  Shot shot = Line(in.fire_point, in.aim, in.guns.NormalBullet);
  // Both deeds hold the same shot, so the second repeats the first one's start and aim 0.15
  // seconds later.
  return {{0, false, shot}, {0.15, false, shot}};
}
std::vector<Deed> LucianWater(const CastInput&) { return {{0, false, Guard{4, true}}}; }
std::vector<Deed> LucianWaves(const CastInput& in) {
  std::vector<Deed> deeds;
  for (int wave = 1; wave <= 3; ++wave)
    for (int j = 0; j < 6; ++j) {
      // Six shots 60 degrees apart make a full ring, and each wave is turned 25 further so that it
      // covers the gaps of the last. Wave 1 leaves at 0 seconds with 25, 85 and so on to 325; wave
      // 2 at 0.5 starts from 50, and wave 3 at 1 from 75.
      float degrees = static_cast<float>(60 * j + 25 * wave);
      deeds.push_back({0.5 * (wave - 1), true,
                       Line({0, kLucianWaveLift}, ::match::Turned({1, 0}, degrees), in.guns.SkillBBullet)});
    }
  return deeds;
}

std::vector<Deed> MeiFrozen(const CastInput&) { return {{0, false, Guard{4, false}}}; }
std::vector<Deed> MeiIcicles(const CastInput& in) {
  return Drops(::match::MeiIcicleDrop(), in, in.guns.SkillBBullet);
}

std::vector<Deed> PandaHook(const CastInput& in) {
  // The hook flies out over everything but heroes; the victim's own client
  // pulls and locks itself, so the hit carries no push.
  Shot hook = Line(in.fire_point - in.feet, in.aim, in.guns.SkillABullet);
  hook.through_ground = true;
  hook.hit.force = 0;
  hook.hit.lock_seconds = 1.3f;
  return {{0.32, true, hook}};
}
std::vector<Deed> PandaBomb(const CastInput& in) {
  Shot bomb = Line(in.fire_point, {in.facing, 0}, in.guns.SkillBBullet);
  bomb.flight = Flight::Roll;
  bomb.range = 0;
  return {{0, false, bomb}};
}

struct Row {
  Plan shot, skill_a, skill_b;
};
// Indexed by hero number, in the same order as kShapes in hero_loadout.cpp; a row moved here alone
// would be planned with another hero's figures. PlanCast calls the entries without a null check,
// so each row needs all three.
constexpr std::array<Row, 12> kRows{{
    {PlainShot, ZidoFan, ZidoFrostArrow},
    {PlainShot, EzrealBolt, EzrealSeeker},
    {PlainShot, GravesPiercer, GravesBarrel},
    {PlainShot, JinxMine, JinxRocket},
    {PlainShot, DvaFlight, DvaMissiles},
    {PlainShot, CaitlynRocket, CaitlynWard},
    {PlainShot, GenjiStance, GenjiClone},
    {ZuzezShot, ZuzezBlast, ZuzezOrbs},
    {PlainShot, JunkratGrenades, JunkratTurret},
    {LucianDoubleShot, LucianWater, LucianWaves},
    {PlainShot, MeiFrozen, MeiIcicles},
    {PlainShot, PandaHook, PandaBomb},
}};

}  // namespace

std::vector<Deed> PlanCast(std::uint8_t hero, Cast cast, const CastInput& input) {
  if (hero >= kRows.size()) return {};
  const Row& row = kRows[hero];
  switch (cast) {
    case Cast::Shot: return row.shot(input);
    case Cast::SkillA: return row.skill_a(input);
    case Cast::SkillB: return row.skill_b(input);
  }
  // Reached only by a Cast value outside the three named ones, which then plans nothing.
  return {};
}

std::vector<Deed> PlanCompanionShot(Companion::Kind kind, std::uint8_t hero, const CastInput& input) {
  // The clone goes through its owner's row, so it follows a hero whose normal shot is not the
  // plain one.
  if (kind == Companion::Kind::Clone) return PlanCast(hero, Cast::Shot, input);
  Shot shell = Line(input.fire_point + engine::Vec2{0, kTurretPivotLift}, input.aim, input.guns.SkillBBullet);
  return {{0, false, shell}};
}

}  // namespace server::match
