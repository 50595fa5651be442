#pragma once
// The ways across a map for a hero of given speed and jump: the surfaces it
// can stand on, and the leaps between them (a jump, a double jump, a drop
// through a soft platform or a walk off a ledge), each found by running the
// hero's own body from a take-off point and kept only when it lands safely
// on another surface. A route is the cheapest chain of walks and leaps, in
// seconds, from where the hero stands to a surface and a point on it.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/math.h"
#include "server/bots/leap_control.h"
#include "server/match/map_geometry.h"

namespace server::bots {

struct Motion {
  float move_speed = 0;  // units per second
  float jump_force = 0;  // impulse on mass 1
  int jump_count = 0;    // jumps before the next landing
  bool operator==(const Motion&) const = default;
};

// A stretch of a platform's top on which the feet may rest: clear of walls,
// and kept back from ledges.
struct Surface {
  float left = 0, right = 0;  // feet x, left <= right
  float top = 0;
  int platform = 0;  // index in the map's platforms
  bool soft = false;
};

struct Passage {
  int from = 0, to = 0;  // surfaces
  float take_off = 0;    // feet x on `from`
  float landing = 0;     // feet x on `to`
  float seconds = 0;     // in the air, wind-up included
  Leap leap;
};

class PlatformGraph {
 public:
  // A graph for this map and motion, shared with others that asked for the
  // same; built on first use.
  static std::shared_ptr<const PlatformGraph> For(const std::vector<match::Platform>& platforms, float fall_y,
                                                  const Motion& motion);
  PlatformGraph(std::vector<match::Platform> platforms, float fall_y, const Motion& motion);

  const std::vector<match::Platform>& Platforms() const { return platforms_; }
  const std::vector<Surface>& Surfaces() const { return surfaces_; }
  const std::vector<Passage>& Passages() const { return passages_; }
  float FallY() const { return fall_y_; }
  const Motion& MotionOf() const { return motion_; }

  // The surface the feet rest on (platform index from the body), or the
  // nearest surface of that platform; none when the platform has none.
  std::optional<int> SurfaceOn(int platform, float x) const;
  // The surface a point is over: the highest one whose top is at most
  // `reach` above it, horizontally nearest first; none when nothing is under.
  std::optional<int> SurfaceUnder(engine::Vec2 point, float reach = 0.25f) const;

  struct Route {
    float seconds = 0;
    std::optional<int> first;  // the passage to take next; none: walk on this surface
  };
  // The quickest way from (surface, x) to (goal surface, goal x); none when
  // the goal cannot be reached.
  std::optional<Route> Plan(int surface, float x, int goal, float goal_x) const;

 private:
  void FindSurfaces();
  void FindPassages();
  std::optional<Passage> Try(int from, float take_off, const Leap& leap) const;

  std::vector<match::Platform> platforms_;
  float fall_y_ = -10;
  Motion motion_;
  std::vector<Surface> surfaces_;
  std::vector<Passage> passages_;
  std::vector<std::vector<int>> leaving_;  // passages by their `from`
};

}  // namespace server::bots
