#include "server/match/hero_loadout.h"

#include <algorithm>
#include <array>

#include "server/hero_catalogue.h"

namespace server::match {
namespace {

// Each hero's flight figures: speed (units a second), range (units) and
// interval or cooldown (seconds), for the normal shot, skill A and skill B.
// Damage and force come from the catalogue's attack and push.
struct Flight {
  float speed, range, rate;
};
struct GunShape {
  Flight normal, skill_a, skill_b;
};
constexpr std::array<GunShape, 12> kShapes{{
    {{16, 10, 0.35f}, {15, 9, 5}, {20, 12, 8}},   // archer: quick arrows, a fan, a charged arrow
    {{18, 10, 0.4f}, {22, 11, 5}, {16, 14, 9}},   // wand
    {{14, 6, 0.6f}, {20, 9, 6}, {8, 10, 9}},      // buckshot at close range
    {{12, 9, 0.5f}, {9, 7, 6}, {11, 12, 9}},      // rockets and mines
    {{20, 9, 0.3f}, {12, 8, 7}, {14, 10, 10}},    // stinger
    {{17, 11, 0.45f}, {15, 11, 6}, {10, 3, 12}},  // darts; the ward heals within 3
    {{19, 9, 0.35f}, {14, 8, 6}, {16, 10, 9}},    // stars
    {{15, 9, 0.45f}, {12, 3, 6}, {14, 9, 9}},     // spells; the blast throws within 3
    {{11, 8, 0.55f}, {10, 8, 7}, {12, 10, 10}},   // grenades
    {{20, 10, 0.4f}, {14, 8, 7}, {18, 10, 10}},   // pistols
    {{14, 9, 0.45f}, {10, 6, 9}, {12, 10, 9}},    // ice
    {{13, 7, 0.55f}, {16, 9, 7}, {10, 10, 9}},    // hook and bomb
}};

Ravok::Controller::PropertiesBullet Record(Flight flight, float damage, float force) {
  Ravok::Controller::PropertiesBullet record(flight.speed, flight.range, force, flight.rate);
  record.Damage = damage;
  return record;
}

}  // namespace

HeroLoadout HeroLoadout::For(std::int32_t hero) {
  const HeroCatalogue::Hero* stats = HeroCatalogue::Find(hero);
  if (!stats) stats = &HeroCatalogue::All().front();
  const GunShape& shape = kShapes[static_cast<std::size_t>(stats->id) % kShapes.size()];
  HeroLoadout loadout;
  loadout.hp = static_cast<std::int16_t>(stats->hp);
  loadout.defence = static_cast<float>(stats->defence);
  // The catalogue's speed is 5 to 7: the stick's run speed in units a second.
  loadout.move_speed = static_cast<float>(std::clamp(stats->speed, 4, 8));
  auto attack = static_cast<float>(stats->attack);
  auto push = static_cast<float>(stats->push);
  loadout.guns.NormalBullet = Record(shape.normal, attack, push);
  loadout.guns.SkillABullet = Record(shape.skill_a, attack * 0.8f, push);
  loadout.guns.SkillBBullet = Record(shape.skill_b, attack * 1.6f, push * 1.3f);
  return loadout;
}

float KnockBackOf(const Ravok::Controller::PropertiesBullet& record) { return KnockBack(record.Force); }

float KnockBack(float client_force) { return client_force / 20; }

}  // namespace server::match
