#pragma once
// The capture of a flag: who is capturing, when it is broken off and when it
// is taken. A flag is locked for a while after it is placed; then a player
// standing alone within its radius (with no opponent inside) starts the
// capture and takes the flag after standing there for the capture time.
// The capture is broken off when the capturer leaves or dies, or an opponent
// steps in; a teammate who stays inside starts anew.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/math.h"

namespace server::match {

class FlagContest {
 public:
  struct Contender {
    std::int32_t actor = 0;
    std::int32_t team = 0;
    engine::Vec2 feet;
  };
  struct Change {
    enum class Kind { Started, BrokenOff, Captured } kind = Kind::Started;
    std::int32_t actor = 0;  // the capturer
  };

  FlagContest(float radius, double capture_seconds, double lock_seconds);

  // A new flag at `where`, locked from `now`.
  void Place(engine::Vec2 where, double now);
  // The living players at `now`; at most one change a step.
  std::optional<Change> Step(double now, const std::vector<Contender>& living);

  bool Placed() const { return placed_; }
  engine::Vec2 Where() const { return where_; }
  float Radius() const { return radius_; }
  std::int32_t Capturer() const { return capturer_; }
  // How long the capturer has stood inside.
  double Held(double now) const { return capturer_ ? now - started_ : 0; }

 private:
  float radius_;
  double capture_seconds_;
  double lock_seconds_;
  bool placed_ = false;
  engine::Vec2 where_;
  double unlocks_at_ = 0;
  std::int32_t capturer_ = 0;
  double started_ = 0;
};

}  // namespace server::match
