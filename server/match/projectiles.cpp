/*
 * Flies the shots step by step and reports whom and what they touch, leaving damage and push to
 * the caller. Launch admits a shot, Step moves each one through Move and keeps those for which it
 * returns true. Lines, falls and lobs test their way with Meet; rolling bombs and mines do their
 * own tests, and a mine ends in Blast. The arena is only read, so within one step all shots see
 * the same bodies and boxes, and two shots can touch the same one.
 */
#include "server/match/projectiles.h"

#include <algorithm>
#include <cmath>

#include "match/rules/sky_drop.h"
#include "server/match/shot_trace.h"

namespace server::match {
namespace {

constexpr float kRollLift = 0.38f;  // a rolling bomb's middle (its radius) over the ground it rolls on

// Gives a unit direction, or `otherwise` when the two points practically coincide and there is no
// direction to normalise.
engine::Vec2 Heading(engine::Vec2 from, engine::Vec2 to, engine::Vec2 otherwise) {
  engine::Vec2 along = to - from;
  return along.Length() > 1e-6f ? Normalised(along) : otherwise;
}

// Where the step from -> to first enters `box` from outside it: a shot that
// starts inside a platform (a lob let go at the feet) is not stopped by it.
std::optional<float> Enters(engine::Vec2 from, engine::Vec2 to, const engine::Rect& box) {
  if (Contains(box, from)) return std::nullopt;
  return SegmentHitsBox(from, to, box);
}

// Where a fall from -> to lands on a platform's top: soft ones hold what
// comes from above too.
std::optional<float> LandsOn(engine::Vec2 from, engine::Vec2 to, const engine::Rect& box) {
  float top = box.y + box.height;
  // Level movement is refused, which also keeps the division below from dividing by zero. A step
  // that starts exactly on the top and goes down lands at t = 0; that is what holds a rolling bomb
  // up. From y 3 to 1 with the top at 2.5, t is 0.25.
  if (from.y < top || to.y > top || from.y == to.y) return std::nullopt;
  float t = (from.y - top) / (from.y - to.y);
  float x = from.x + (to.x - from.x) * t;
  if (x < box.x || x > box.x + box.width) return std::nullopt;
  return t;
}

}  // namespace

void Projectiles::Launch(std::int32_t owner, std::int32_t team, const Shot& shot) {
  // Falls and arcs need no speed of their own. A line shot at speed 0 would never use up its range
  // and could stay in the list for good.
  bool moves = shot.flight == Flight::Fall || shot.flight == Flight::Arc ? true : shot.speed > 0;
  if (!moves || !std::isfinite(shot.from.x) || !std::isfinite(shot.from.y)) return;
  // Written as a negated comparison so that a NaN is refused too.
  if (shot.flight == Flight::Line && !(shot.range > 0)) return;
  if (shot.flight == Flight::Arc && !(shot.arc_seconds > 0)) return;
  Flying flying;
  flying.owner = owner;
  flying.team = team;
  flying.shot = shot;
  flying.position = shot.flight == Flight::Arc ? shot.arc.start : shot.from;
  flying_.push_back(std::move(flying));
}

std::vector<Touch> Projectiles::Step(float seconds, const Arena& arena) {
  std::vector<Touch> touches;
  std::vector<Flying> still;
  still.reserve(flying_.size());
  for (Flying& flying : flying_)
    if (Move(flying, seconds, arena, touches)) still.push_back(std::move(flying));
  flying_ = std::move(still);
  return touches;
}

// Returns whether the shot flies on; on false, Step drops it.
bool Projectiles::Move(Flying& flying, float seconds, const Arena& arena, std::vector<Touch>& touches) {
  const Shot& shot = flying.shot;
  engine::Vec2 from = flying.position;
  flying.age += seconds;
  switch (shot.flight) {
    case Flight::Line: {
      // The last step is cut to what is left of the range: at speed 30 and range 10, steps of 0.02
      // s cover 0.6 each, and the 17th only 0.4.
      float travel = std::min(shot.range - flying.travelled, shot.speed * seconds);
      engine::Vec2 to = from + shot.direction * travel;
      if (Meet(flying, to, arena, touches)) return false;
      flying.position = to;
      flying.travelled += travel;
      return flying.travelled < shot.range - 1e-4f && to.y >= kLineFloor;
    }
    case Flight::Fall: {
      flying.velocity.y -= kGravity * seconds;
      engine::Vec2 to = from + flying.velocity * seconds;
      if (Meet(flying, to, arena, touches)) return false;
      flying.position = to;
      return to.y >= ::match::kFallFloor;
    }
    case Flight::Roll: {
      if (flying.age > kLongestRoll) return false;
      // Only the sign of the direction counts, and the speed is set afresh each step, so a roll
      // never slows down.
      flying.velocity.x = (shot.direction.x < 0 ? -1.0f : 1.0f) * shot.speed;
      flying.velocity.y -= kGravity * seconds;
      engine::Vec2 to = from + flying.velocity * seconds;
      if (arena.platforms) {
        for (const Platform& platform : *arena.platforms) {
          const engine::Rect& box = platform.box;
          float top = box.y + box.height;
          // The wall test needs the bomb clearly below the top; one rolling on a platform
          // therefore isn't stopped by a neighbour of the same height.
          if (LandsOn(from, to, box)) {
            to.y = top;
            // Without this, gravity would build up while the bomb rolls and fling it down at the
            // first edge.
            flying.velocity.y = 0;
          } else if (!platform.soft && from.y < top - 1e-3f && from.y + kRollLift > box.y) {
            float right = box.x + box.width;
            // Against a wall it stays where it is, rolling on the spot.
            if ((from.x <= box.x && to.x > box.x) || (from.x >= right && to.x < right)) to.x = from.x;
          }
        }
      }
      engine::Vec2 lift{0, kRollLift};
      for (const Arena::Body& body : arena.bodies) {
        if (body.team == flying.team || !body.touchable) continue;
        if (SegmentHitsBox(from + lift, to + lift, HeroBox(body.feet))) {
          touches.push_back({flying.owner, body.actor, 0, shot.hit, Heading(from, to, shot.direction)});
          return false;
        }
      }
      flying.position = to;
      return to.y >= kLineFloor;
    }
    case Flight::Arc: break;
  }

  // A lob: along its arc, then on along the arc's last heading.
  engine::Vec2 to;
  // Judged by the age at the start of the step, so the step that crosses the arc's end still
  // belongs to the arc.
  bool on_arc = flying.age - seconds < shot.arc_seconds;
  if (shot.contact == OnContact::Mine && flying.settled) {
    to = from;
  } else if (on_arc) {
    to = ::match::ArcPointAt(shot.arc, flying.age / shot.arc_seconds);
  } else if (shot.flies_on) {
    to = from + ::match::ArcHeadingAt(shot.arc, 1) * std::max(shot.speed, 1.0f) * seconds;
  } else {
    return false;  // at its end point it is gone
  }
  if (shot.contact != OnContact::Mine) {
    if (Meet(flying, to, arena, touches)) return false;
    flying.position = to;
    return to.y >= kArcFloor;
  }
  // A mine: any opponent near its way sets it off; its fuse runs from the launch.
  for (const Arena::Body& body : arena.bodies) {
    if (body.team == flying.team || !body.touchable) continue;
    engine::Rect reach = HeroBox(body.feet);
    reach = {reach.x - kMineReach, reach.y - kMineReach, reach.width + 2 * kMineReach,
             reach.height + 2 * kMineReach};
    if (SegmentHitsBox(from, to, reach)) {
      // It goes off where the step began, not at the point of contact.
      flying.position = from;
      Blast(flying, arena, touches);
      return false;
    }
  }
  // During its arc a mine passes through platforms; it can settle only once it flies on beyond the
  // arc.
  if (!flying.settled && !on_arc && arena.platforms) {
    for (const Platform& platform : *arena.platforms) {
      if (auto at = LandsOn(from, to, platform.box)) {
        to = from + (to - from) * *at;
        flying.settled = true;
        break;
      }
    }
  }
  flying.position = to;
  // When the fuse runs out or the mine drops below the floor it goes off even with nobody near.
  if (flying.age >= shot.fuse_seconds || to.y < kArcFloor) {
    Blast(flying, arena, touches);
    return false;
  }
  return true;
}

// Tests the way from the shot's position to `to` and returns whether the shot is used up. It
// doesn't move the shot, so callers set the position only afterwards.
bool Projectiles::Meet(Flying& flying, engine::Vec2 to, const Arena& arena, std::vector<Touch>& touches) {
  const Shot& shot = flying.shot;
  engine::Vec2 from = flying.position;
  engine::Vec2 push = Heading(from, to, shot.direction);
  // A piercing shot is stopped by nothing here, neither boxes nor ground; `touched` lets it hit
  // each body just once over its whole flight.
  if (shot.contact == OnContact::Pierce) {
    for (const Arena::Body& body : arena.bodies) {
      if (body.team == flying.team || !body.touchable || std::ranges::count(flying.touched, body.actor) > 0)
        continue;
      if (SegmentHitsBox(from, to, HeroBox(body.feet))) {
        flying.touched.push_back(body.actor);
        touches.push_back({flying.owner, body.actor, 0, shot.hit, push});
      }
    }
    return false;
  }
  // Starts beyond any fraction of the step, so the first contact found is taken. After that only a
  // strictly nearer one replaces it: a body at 0.6 gives way to a wall at 0.4, while a tie stays
  // with the body.
  float first = 2;
  const Arena::Body* hit_body = nullptr;
  const Arena::Box* hit_box = nullptr;
  for (const Arena::Body& body : arena.bodies) {
    if (body.team == flying.team || !body.touchable) continue;
    if (auto at = SegmentHitsBox(from, to, HeroBox(body.feet)); at && *at < first) {
      first = *at;
      hit_body = &body;
    }
  }
  bool ground = false;
  if (!shot.through_ground) {
    for (const Arena::Box& box : arena.boxes) {
      if (auto at = Enters(from, to, box.box); at && *at < first) {
        first = *at;
        hit_body = nullptr;
        hit_box = &box;
      }
    }
    static const std::vector<Platform> kNone;
    for (const Platform& platform : arena.platforms ? *arena.platforms : kNone) {
      // A shell dropped from the sky starts above the lid, as on the clients.
      if (platform.lid && shot.flight == Flight::Fall) continue;
      std::optional<float> at;
      // Hard platforms stop a shot entering from outside; soft ones stop only falls, and only from
      // above.
      if (!platform.soft)
        at = Enters(from, to, platform.box);
      else if (shot.flight == Flight::Fall)
        at = LandsOn(from, to, platform.box);
      if (at && *at < first) {
        first = *at;
        hit_body = nullptr;
        hit_box = nullptr;
        ground = true;
      }
    }
  }
  // Ground leaves no touch; it only ends the shot.
  if (hit_body) touches.push_back({flying.owner, hit_body->actor, 0, shot.hit, push});
  if (hit_box) touches.push_back({flying.owner, 0, hit_box->id, shot.hit, push});
  return hit_body || hit_box || ground;
}

// Touches every touchable opponent within the radius, with no regard to platforms between. Each is
// pushed from the mine towards its box's centre, or straight up when the two coincide.
void Projectiles::Blast(const Flying& mine, const Arena& arena, std::vector<Touch>& touches) {
  for (const Arena::Body& body : arena.bodies) {
    if (body.team == mine.team || !body.touchable) continue;
    engine::Rect box = HeroBox(body.feet);
    if (!CircleTouchesBox(mine.position, mine.shot.blast_radius, box)) continue;
    touches.push_back(
        {mine.owner, body.actor, 0, mine.shot.hit, Heading(mine.position, box.Center(), {0, 1})});
  }
}

}  // namespace server::match
