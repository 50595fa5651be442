#pragma once
// The skills that stay around a while instead of flying: orbs circling
// their caster, a healing ward standing on a platform, a caster whose body
// rams what it touches. Each step says whom they touched or healed.
#include <cstdint>
#include <vector>

#include "server/match/projectiles.h"
#include "server/match/skill_pieces.h"

namespace server::match {

struct Mend {
  std::int32_t owner = 0, actor = 0;
  std::int32_t amount = 0;
};

class Auras {
 public:
  void Add(std::int32_t owner, std::int32_t team, const OrbField& field, double now);
  void Add(std::int32_t owner, std::int32_t team, const Ward& ward, double now);  // `ward.at` on its platform
  void Add(std::int32_t owner, std::int32_t team, const Ram& ram, double now);
  void Step(double now, const Arena& arena, std::vector<Touch>& touches, std::vector<Mend>& mends);
  void Clear() { auras_.clear(); }
  std::size_t Count() const { return auras_.size(); }

 private:
  struct Aura {
    std::int32_t owner = 0, team = 0;
    Piece piece;
    double since = 0, next_tick = 0;
    // Who each orb (or the rammer's body) touches now: a touch counts when it begins.
    std::vector<std::vector<std::int32_t>> touching;
  };
  bool StepOne(Aura& aura, double now, const Arena& arena, std::vector<Touch>& touches,
               std::vector<Mend>& mends);

  std::vector<Aura> auras_;
};

}  // namespace server::match
