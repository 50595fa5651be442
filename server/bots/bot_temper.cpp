/*
 * Draws each trait with one call on the random source; the order of the calls matters, since
 * moving or adding one changes what a seed yields from there on.
 */
#include "server/bots/bot_temper.h"

namespace server::bots {

BotTemper BotTemper::Draw(engine::RandomSource& random) {
  BotTemper temper;
  temper.reaction = random.Range(0.3f, 0.6f);
  temper.spread = random.Range(0.05f, 0.16f);
  temper.trigger_slack = random.Range(0.05f, 0.35f);
  temper.keep_distance = random.Range(3.5f, 6.5f);
  temper.skill_wait = random.Range(0.5f, 3.5f);
  temper.skill_aim = random.Range(0.25f, 0.5f);
  temper.hop_rate = random.Range(0.05f, 0.3f);
  temper.start_delay = random.Range(0.3f, 0.9f);
  return temper;
}

}  // namespace server::bots
