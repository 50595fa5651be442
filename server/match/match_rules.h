#pragma once
// The figures of an online match: its length and winning scores, how long
// the dead wait, how long protection, boosts and locks last, and what the
// pickups, boxes and pets do.
#include <cstdint>
#include <vector>

namespace server::match {

struct MatchRules {
  static constexpr double kStep = 0.02;  // seconds: the server's tick, the client's physics step

  std::int64_t seconds = 180;      // the time limit
  bool ranked = false;             // only a ranked match moves rank points
  std::int32_t flags_to_win = 3;   // flag modes: the first team to take this many wins
  std::int32_t kills_to_win = 10;  // death match: the first player to this many wins
  double respawn_delay = 3;
  double spawn_protection = 3;  // the client shows the armour for 3 s
  double capture_seconds = 5;
  double flag_lock = 5;
  double first_flag_wait = 10;  // the first flag waits this long at most for clients still loading
  std::int32_t default_flag_radius = 2;

  // Pickups (item types 10 to 14).
  double pickup_respawn = 12;
  float heal_share = 0.35f;  // of the full bar
  double boost_seconds = 8;
  float speed_boost = 1.4f, jump_boost = 1.25f;
  double jump_lock_seconds = 5;
  float pickup_size = 0.8f;
  // The types pickups take in the order they appear, over and over (a
  // scripted test's); empty: each at random.
  std::vector<std::uint8_t> pickup_order;

  // Boxes (98 barrel, 95 explosive box).
  float box_hp = 100;
  float blast_radius = 3, blast_force = 12;
  float blast_damage = 60;  // the explosive box only; a barrel only throws
  double box_respawn = 20;

  // Stuns.
  double freeze_seconds = 2;

  // Pets: SNOWBALL freezes the nearest opponent in reach, ANGEL heals, BOOK
  // protects, PHOENIX brings its dead owner back at once.
  float snowball_reach = 8;
  float angel_heal_share = 0.3f;
  double book_protection = 3;
  float pet_cooldowns[5] = {0, 20, 25, 20, 40};
};

// Item types on the wire.
inline constexpr std::uint8_t kHealPickup = 10, kSpeedPickup = 11, kJumpPickup = 12, kAntiPushPickup = 13,
                              kJumpLockPickup = 14, kBarrel = 98, kExplosiveBox = 95;
// Status codes.
inline constexpr std::uint8_t kStatusNone = 0, kStatusStun = 5, kStatusBind = 6;
inline constexpr std::uint8_t kFreezeEffect = 0, kBindEffect = 2, kNoEffect = 1;
inline constexpr std::uint8_t kJumpLockEnds = 2;
// How a kill came about (push 68).
inline constexpr std::uint8_t kKilledByShot = 0, kPushedOff = 1, kFell = 2;

}  // namespace server::match
