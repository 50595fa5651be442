#pragma once
// A computer player that stands where it is placed and does nothing, in the
// shape of the real pilot, so that the match runs with computer seats
// before the pilot that moves and fights is in. The match includes this
// only while the real pilot's header is absent.
#include <cstdint>
#include <optional>
#include <vector>

#include "protocol/gam/gam_records.h"
#include "server/match/map_geometry.h"

namespace server::bots {

using Ravok::Controller::CharactersRequest;

struct Seen {
  std::int32_t actor = 0;
  std::uint8_t team = 0;
  engine::Vec2 feet;
  bool alive = true;
};
struct Surroundings {
  std::vector<Seen> players;
  std::optional<engine::Vec2> flag;
  float flag_radius = 0;
};

class BotPilot {
 public:
  BotPilot(const server::match::MapGeometry&, const GameProtocol::GAM::PlayerGameInfo& info, std::uint64_t)
      : feet_{info.Position.X, info.Position.Y} {}
  std::vector<CharactersRequest> Step(double, const Surroundings&) { return {}; }
  engine::Vec2 Feet() const { return feet_; }
  void Place(engine::Vec2 feet) { feet_ = feet; }
  void Push(engine::Vec2) {}
  void SetMotion(float, float) {}
  void Lock(double) {}
  void Kill() {}

 private:
  engine::Vec2 feet_;
};

}  // namespace server::bots
