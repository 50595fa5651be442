#pragma once
// The pieces every hero's shot and skill is made of, as the server judges
// them: a shot along a line, a lob, a shell falling from the sky or a bomb
// rolling on the ground (each stopping at what it meets, passing through
// everyone, or settling as a mine), a burst around the caster, a guard, a
// healing ward, a field of orbs, a body that rams, and the clone or turret
// whose own shots arrive as extra snapshots. A hero is a row of these
// (hero_skills.h); the match carries them out without knowing whose they are.
#include <cstdint>
#include <variant>

#include "engine/scene/math.h"
#include "match/rules/skill_paths.h"
#include "server/match/match_rules.h"

namespace server::match {

// What a touch does to the one it meets.
struct HitEffect {
  float damage = 0;                   // before defence
  float force = 0;                    // knock-back impulse on a hero's body, already scaled
  std::uint8_t status = kStatusNone;  // kStatusStun or kStatusBind
  std::uint8_t status_kind = kNoEffect;
  float status_seconds = 0;
  // A hook's catch: a player's own client pulls and locks itself; a
  // computer player is locked by the match.
  float lock_seconds = 0;
};

enum class Flight : std::uint8_t {
  Line,  // straight at `speed` for `range`
  Arc,   // along `arc` for `arc_seconds`, then on along its last heading (or gone)
  Fall,  // let go at rest, pulled down by gravity
  Roll,  // along the ground at `speed` by the sign of direction x, falling off ledges
};

enum class OnContact : std::uint8_t {
  Stop,    // the first opponent, box or ground it meets ends it
  Pierce,  // every opponent on its way, once each; nothing stops it
  Mine,    // settles on a platform once its arc is over, bursts on an opponent's touch or its fuse
};

struct Shot {
  Flight flight = Flight::Line;
  OnContact contact = OnContact::Stop;
  engine::Vec2 from;
  engine::Vec2 direction{1, 0};  // unit
  float speed = 0;               // units a second; an arc's once it has left the arc
  float range = 0;               // a line's length
  ::match::Arc arc;
  float arc_seconds = 0;
  bool flies_on = false;        // an arc goes on along its heading after its end
  bool through_ground = false;  // platforms and boxes do not stop it
  HitEffect hit;
  float fuse_seconds = 0, blast_radius = 0;  // a mine's
};

// Everyone in reach of a point by the caster, thrown outward.
struct Burst {
  engine::Vec2 at;
  float radius = 0;
  HitEffect hit;
};

// A time in which hits do nothing; an untouchable caster is not even hit.
struct Guard {
  double seconds = 0;
  bool untouchable = false;
};

// Set down on the platform below; heals the caster's side in reach, a tick at a time.
struct Ward {
  engine::Vec2 at;
  double seconds = 0;
  float radius = 0;
  std::int32_t heal = 0;
  double tick = 1;
};

// Orbs circling the caster (match::OrbitOffset); each new touch of an opponent hits.
struct OrbField {
  int orbs = 0;
  double seconds = 0;
  float orb_radius = 0;
  HitEffect hit;
};

// The caster's own body hits each opponent it comes to touch, pushing along its facing.
struct Ram {
  double seconds = 0;
  HitEffect hit;
};

// A companion whose shots the caster's client sends as extra snapshots:
// they count while it stands, at most `shots` of them, fired from about `at`.
struct Companion {
  enum class Kind : std::uint8_t { Clone, Turret } kind = Kind::Clone;
  double seconds = 0;
  int shots = 0;  // 0: as many as the caster's own shots allow
  engine::Vec2 at;
};

using Piece = std::variant<Shot, Burst, Guard, Ward, OrbField, Ram, Companion>;

// One piece of a cast, `delay` seconds after it. When `from_caster` is set
// its points are offsets from the caster's feet at that moment (a wave that
// leaves from where the hero now stands), else points of the world.
struct Deed {
  double delay = 0;
  bool from_caster = false;
  Piece piece;
};

}  // namespace server::match
