#pragma once
// Everything of the heroes' shots that is in flight: lines, lobs, falling
// shells, rolling bombs and mines, stepped with the match and met against
// the heroes' bodies, the boxes and the ground of the arena. Each step says
// whom or what was touched and with what effect; the match applies it.
#include <cstdint>
#include <vector>

#include "engine/scene/math.h"
#include "server/match/map_geometry.h"
#include "server/match/skill_pieces.h"

namespace server::match {

// What a step of flight may meet.
struct Arena {
  struct Body {
    std::int32_t actor = 0;
    std::int32_t team = 0;
    engine::Vec2 feet;
    float facing = 1;
    bool alive = true;
    bool touchable = true;  // alive and not out of reach of hits
  };
  struct Box {
    std::int32_t id = 0;
    engine::Rect box;
  };
  std::vector<Body> bodies;
  std::vector<Box> boxes;
  const std::vector<Platform>* platforms = nullptr;
};

// One touch: of a hero (`actor`) or of a box (`box`), with its effect and
// the way it pushes.
struct Touch {
  std::int32_t owner = 0;
  std::int32_t actor = 0;
  std::int32_t box = 0;
  HitEffect hit;
  engine::Vec2 push{1, 0};
};

class Projectiles {
 public:
  static constexpr float kGravity = 9.81f;    // the shells' pull, gravity scale 1
  static constexpr float kLineFloor = -10;    // straight, falling and rolling shots end below this
  static constexpr float kArcFloor = -15;     // lobs and mines end below this
  static constexpr double kLongestRoll = 10;  // a bomb stuck at a wall does not stay for ever
  static constexpr float kMineReach = 0.3f;   // how near an opponent trips a mine

  void Launch(std::int32_t owner, std::int32_t team, const Shot& shot);
  // Moves every projectile on by `seconds`; what they touched, in order.
  std::vector<Touch> Step(float seconds, const Arena& arena);
  void Clear() { flying_.clear(); }
  std::size_t Count() const { return flying_.size(); }

 private:
  struct Flying {
    std::int32_t owner = 0, team = 0;
    Shot shot;
    engine::Vec2 position, velocity;
    float travelled = 0;
    float age = 0;
    bool settled = false;
    std::vector<std::int32_t> touched;  // a piercing shot's, once each
  };
  // Moves one on; false once it has ended.
  bool Move(Flying& flying, float seconds, const Arena& arena, std::vector<Touch>& touches);
  bool Meet(Flying& flying, engine::Vec2 to, const Arena& arena, std::vector<Touch>& touches);
  void Blast(const Flying& mine, const Arena& arena, std::vector<Touch>& touches);

  std::vector<Flying> flying_;
};

}  // namespace server::match
