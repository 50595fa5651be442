/*
 * Runs one flag through locked, open, being captured and taken. Place starts the lock and drops a
 * capture under way without reporting it; Step then gives at most one change, and after a capture
 * it gives none until Place is called again.
 */
#include "server/match/flag_contest.h"

#include <cmath>
#include <set>

namespace server::match {

FlagContest::FlagContest(float radius, double capture_seconds, double lock_seconds)
    : radius_(radius), capture_seconds_(capture_seconds), lock_seconds_(lock_seconds) {}

void FlagContest::Place(engine::Vec2 where, double now) {
  placed_ = true;
  where_ = where;
  unlocks_at_ = now + lock_seconds_;
  capturer_ = 0;
}

std::optional<FlagContest::Change> FlagContest::Step(double now, const std::vector<Contender>& living) {
  if (!placed_ || now < unlocks_at_) return std::nullopt;
  std::set<std::int32_t> teams;
  const Contender* nearest = nullptr;
  float nearest_distance = 0;
  bool capturer_inside = false;
  for (const Contender& each : living) {
    float distance = std::hypot(each.feet.x - where_.x, each.feet.y - where_.y);
    if (distance > radius_) continue;
    teams.insert(each.team);
    capturer_inside |= each.actor == capturer_;
    // At equal distances the contender listed first stays the nearest.
    if (!nearest || distance < nearest_distance) {
      nearest = &each;
      nearest_distance = distance;
    }
  }
  // Actor 0 means nobody here, so no contender may have that id. A break-off returns at once, so a
  // teammate left inside starts in a later step.
  if (capturer_) {
    std::int32_t capturer = capturer_;
    if (!capturer_inside || teams.size() > 1) {
      capturer_ = 0;
      return Change{Change::Kind::BrokenOff, capturer};
    }
    if (now - started_ + 1e-9 >= capture_seconds_) {
      capturer_ = 0;
      placed_ = false;
      return Change{Change::Kind::Captured, capturer};
    }
    return std::nullopt;
  }
  if (nearest && teams.size() == 1) {
    capturer_ = nearest->actor;
    started_ = now;
    return Change{Change::Kind::Started, capturer_};
  }
  return std::nullopt;
}

}  // namespace server::match
