#pragma once
// How one computer player differs from another: quick or slow to react,
// steady or shaky of aim, bold or careful. Drawn once from the bot's seed.
#include "engine/services/random_source.h"

namespace server::bots {

struct BotTemper {
  static BotTemper Draw(engine::RandomSource& random);

  float reaction = 0.4f;       // seconds from first seeing an opponent to the first shot
  float spread = 0.1f;         // radians: the usual error of an aimed shot
  float trigger_slack = 0.1f;  // a share of the shot interval added between shots
  float keep_distance = 5;     // units it likes between itself and an opponent
  float skill_wait = 2;        // seconds, at most, it lets a ready skill wait
  float skill_aim = 0.35f;     // seconds it holds a skill before letting go
  float hop_rate = 0.15f;      // hops a second while fighting
  float start_delay = 0.5f;    // seconds it stands after a set-up
};

}  // namespace server::bots
