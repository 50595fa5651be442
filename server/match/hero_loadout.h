#pragma once
// What a hero brings into a match: its hit points, defence and movement, and
// its three bullet records (the normal shot, skill A, skill B). Built from
// the hero catalogue's stats, so that a hero that hits harder in the shop
// hits harder in the match. The client takes the records from the player
// list as they stand: range, speed and shot interval or skill cooldown.
#include <cstdint>

#include "protocol/gam/gam_records.h"

namespace server::match {

struct HeroLoadout {
  std::int16_t hp = 300;
  float defence = 15;
  float move_speed = 6;
  float jump_force = 15;
  std::int32_t jump_count = 2;
  Ravok::Controller::PropertiesGun guns;

  // The loadout of a hero id; an unknown id gets the first hero's.
  static HeroLoadout For(std::int32_t hero);
};

// The knock-back impulse a hit gives. The records' force is the offline
// push on an enemy; a hero of mass 1 would be thrown across the map by it,
// so a match uses a twentieth of it (150 gives 7.5).
float KnockBackOf(const Ravok::Controller::PropertiesBullet& record);
// The same scale for a force the client fixes itself (a ram's 300).
float KnockBack(float client_force);

}  // namespace server::match
