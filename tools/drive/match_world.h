#pragma once
// The driver's `world`: what the running match holds, as one answer.
//
//   world                       heroes (actor, hero, local, ally, x, y of the feet,
//                               hp, max_hp, state, effects, pose: the
//                               animations of its base and overlay tracks,
//                               gun: its gun tip), bullets (x, y),
//                               companions (kind: shadow or turret, owner:
//                               its hero's actor, x, y), items (id,
//                               type, x, y), the flag (x, y, locked,
//                               capturer, border) or null, the pad (enabled
//                               buttons, skills, jump_locked, cooling,
//                               cancel_area, pet_button), the count of
//                               entities, the scene the entity world
//                               belongs to and "at", the machine's
//                               monotonic clock in seconds (the same in
//                               every process)
//   world heroes N [SECONDS]    runs until at least N heroes stand in the match
//   world items N [SECONDS]     ... until at least N map items lie on the map
//   world bullets N [SECONDS]   ... until at least N bullets fly
//   world item ID [SECONDS]     ... until the map item ID lies on the map
//   world item-gone ID [SECONDS]  ... until the map item ID is gone
//   world flag [SECONDS]        ... until a flag stands
//   world unlocked [SECONDS]    ... until the flag can be captured
//   world standing [SECONDS]    ... until the local hero stands still on
//                               level ground reaching 2 units to each side
//   world remote-standing [SECONDS]  ... until another player's hero rests
//                               with ground right under its feet
//   world remote-within FROM TO [SECONDS]  ... until another player's hero
//                               stands between x = FROM and x = TO
//   world local-height FROM TO [SECONDS]  ... until the local hero's feet
//                               are between y = FROM and y = TO
//   world local-past X [SECONDS]  ... until the local hero has crossed
//                               x = X from the side it stood on
//   world hp local|remote N [SECONDS]  ... until the local (or another
//                               player's) hero shows N hit points (<N: fewer,
//                               >N: more)
//   world local-within FROM TO [SECONDS]  ... until the local hero stands
//                               between x = FROM and x = TO
//   world beside D [SECONDS]    ... until the nearest other hero's feet
//                               are within D units of the local hero's
//   world apart D [SECONDS]     ... until every other hero's are farther
//   world mark on|off [SECONDS]  ... until the local hero's skill aim mark
//                               shows, or is gone
//   world pad-ready [SECONDS]   ... until every button of the pad reacts,
//                               skills may be used and no skill cools down
//   world pad-off [SECONDS]     ... until every button of the pad is off
//                               (a lock holds the local hero)
//   world cooling a|b|pet [SECONDS]  ... until that cooldown runs
//   world jump-locked on|off [SECONDS]  ... until the pad's jump is locked,
//                               or free
//   world pet-button on|off [SECONDS]  ... until the pet button shows, or
//                               is hidden
//   world effect local|remote NAME [SECONDS]  ... until that hero shows the
//                               shared pool's Armour, JumpLockWarning,
//                               Freeze or Bind
//   world effect-gone local|remote NAME [SECONDS]  ... until it no longer does
//   world calm SECONDS          lets the match run so long, and fails at the
//                               first bullet that flies
//   world fire-until-hit [SECONDS]  taps the attack stick, and again after
//                               each shot that did not take hit points from
//                               another player's hero, until one does
//   world hp-below|hp-above local|remote N [SECONDS]  ... until that hero
//                               shows fewer (a hit) or more (a heal) than N
//   world state local|remote N [SECONDS]  ... until that hero's state code
//                               is N (5 stunned, 6 bound, 0 free)
//   world pose local|remote NAME [SECONDS]  ... until that hero's skeleton
//                               plays the animation NAME on either track
//   world companion KIND local|remote [SECONDS]  ... until a companion of
//                               KIND made by that hero stands
//   world entities N [SECONDS]  ... until the world holds exactly N
//                               entities, heroes included
//   world entities-above N [SECONDS]  ... until it holds more than N
//   world cast shot|a|b DX DY [SECONDS]  pushes the attack stick or a
//                               skill stick along (DX, DY) for 0.2 s and
//                               lets it go; fails when that control does
//                               not react within SECONDS (1: off, in the
//                               air, cooling down); its answer's "pressed_at" is when
//                               the stick was pushed
//   world walk-to X [SECONDS]   holds the arrow key toward x = X, jumping
//                               over gaps and what stops it, until the local
//                               hero is within a quarter unit of X or stands
//                               pressed against something just short of it
//
// The answer's "local" is the local hero's feet, whether the ground is
// level there ("level"), whether its skill aim mark shows ("mark") and
// whether it has a pet ("pet"). Outside a match it fails; a wait that runs out fails with what it saw.
#include <functional>
#include <string>
#include <vector>

#include "driver.h"

namespace drive {

// `step` plays one frame of the game.
Json MatchWorld(const std::vector<std::string>& words, const std::function<void()>& step);

}  // namespace drive
