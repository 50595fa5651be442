/*
 * Keeps the running auras and steps each one against the bodies in the arena. Each Add stores one
 * kind of piece with its start time; Step hands every aura to StepOne, which branches on the piece
 * held and returns false once the aura is over, so that Step drops it. Orbs and rams report a
 * contact only when it begins, while a ward heals by its own clock. Results are appended to the
 * caller's vectors, which are not cleared here.
 */
#include "server/match/auras.h"

#include <algorithm>

#include "match/rules/skill_paths.h"
#include "server/match/shot_trace.h"

namespace server::match {
namespace {

const Arena::Body* BodyOf(const Arena& arena, std::int32_t actor) {
  auto found = std::ranges::find(arena.bodies, actor, &Arena::Body::actor);
  return found == arena.bodies.end() ? nullptr : &*found;
}

// Whom `reaches` touches now, of the opponents of `team`; a touch that was
// not there in the last step is a new one.
template <typename Reaches>
void Touches(const Arena& arena, std::int32_t team, std::vector<std::int32_t>& touching, Reaches reaches,
             const auto& on_new) {
  // Built afresh each step, so a body that leaves or stops being touchable is forgotten and counts
  // as new when it comes back.
  std::vector<std::int32_t> now;
  for (const Arena::Body& body : arena.bodies) {
    if (body.team == team || !body.touchable || !reaches(HeroBox(body.feet))) continue;
    now.push_back(body.actor);
    if (std::ranges::count(touching, body.actor) == 0) on_new(body);
  }
  touching = std::move(now);
}

}  // namespace

void Auras::Add(std::int32_t owner, std::int32_t team, const OrbField& field, double now) {
  auras_.push_back({owner, team, field, now, 0, std::vector<std::vector<std::int32_t>>(field.orbs)});
}

void Auras::Add(std::int32_t owner, std::int32_t team, const Ward& ward, double now) {
  // The first heal comes one tick after the ward is set: with a tick of 1, a ward added at 10
  // first heals at 11.
  auras_.push_back({owner, team, ward, now, now + ward.tick, {}});
}

void Auras::Add(std::int32_t owner, std::int32_t team, const Ram& ram, double now) {
  auras_.push_back({owner, team, ram, now, 0, std::vector<std::vector<std::int32_t>>(1)});
}

void Auras::Step(double now, const Arena& arena, std::vector<Touch>& touches, std::vector<Mend>& mends) {
  std::erase_if(auras_, [&](Aura& aura) { return !StepOne(aura, now, arena, touches, mends); });
}

bool Auras::StepOne(Aura& aura, double now, const Arena& arena, std::vector<Touch>& touches,
                    std::vector<Mend>& mends) {
  double age = now - aura.since;
  const Arena::Body* owner = BodyOf(arena, aura.owner);
  if (const auto* field = std::get_if<OrbField>(&aura.piece)) {
    if (age >= field->seconds) return false;
    if (!owner || !owner->alive) return true;  // the orbs went down with her
    // Each orb has its own list, so an opponent reached by two orbs is reported once for each.
    for (int orb = 0; orb < field->orbs; ++orb) {
      engine::Vec2 centre = owner->feet + ::match::OrbitOffset(orb, static_cast<float>(age));
      Touches(
          arena, aura.team, aura.touching[static_cast<std::size_t>(orb)],
          [&](const engine::Rect& box) { return CircleTouchesBox(centre, field->orb_radius, box); },
          [&](const Arena::Body& body) {
            touches.push_back(
                {aura.owner, body.actor, 0, field->hit, Normalised(HeroBox(body.feet).Center() - centre)});
          });
    }
    return true;
  }
  if (const auto* ward = std::get_if<Ward>(&aura.piece)) {
    // With > a step that lands exactly on the end still heals; >= would cut off that last tick.
    if (age > ward->seconds) return false;
    if (now + 1e-9 < aura.next_tick) return true;
    // Counted from the time the heal was due, not from now, so that late steps do not stretch the
    // rhythm.
    aura.next_tick += ward->tick;
    for (const Arena::Body& body : arena.bodies)
      if (body.team == aura.team && body.alive &&
          CircleTouchesBox(ward->at, ward->radius, HeroBox(body.feet)))
        mends.push_back({aura.owner, body.actor, ward->heal});
    return true;
  }
  const auto& ram = std::get<Ram>(aura.piece);
  // Unlike the orbs, a ram ends for good when its owner is dead or gone.
  if (age >= ram.seconds || !owner || !owner->alive) return false;
  engine::Rect rammer = HeroBox(owner->feet);
  Touches(
      arena, aura.team, aura.touching[0], [&](const engine::Rect& box) { return Overlaps(rammer, box); },
      [&](const Arena::Body& body) {
        touches.push_back({aura.owner, body.actor, 0, ram.hit, {owner->facing < 0 ? -1.0f : 1.0f, 0}});
      });
  return true;
}

}  // namespace server::match
