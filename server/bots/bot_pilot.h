#pragma once
// A computer player of the local server, seen from outside as any other
// player: it moves its own hero body over the map, and says what it does in
// the snapshots a client would send, which the match relays as it relays a
// client's. It heads for the flag while the flag is free or contested, else
// for the nearest opponent, else wanders; it shoots at opponents in range
// after a reaction delay and with a spread, casts its skills now and then,
// and keeps back from ledges. All its choices come from its seed, so a
// match replays exactly; the match's own rules (hits, status, deaths) reach
// it through Place, Push, SetMotion, Lock and Kill.
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/math.h"
#include "engine/services/random_source.h"
#include "protocol/gam/gam_records.h"
#include "protocol/match/match_records.h"
#include "server/bots/bot_body.h"
#include "server/bots/bot_skills.h"
#include "server/bots/bot_temper.h"
#include "server/bots/platform_graph.h"
#include "server/bots/snapshot_pacer.h"
#include "server/match/map_geometry.h"

namespace server::bots {

// A player as the match sees it in this step.
struct Seen {
  std::int32_t actor = 0;
  std::uint8_t team = 0;
  engine::Vec2 feet;
  bool alive = true;
};

struct Surroundings {
  std::vector<Seen> players;  // may include the bot itself
  std::optional<engine::Vec2> flag;
  float flag_radius = 0;
};

class BotPilot {
 public:
  BotPilot(const server::match::MapGeometry& map, const GameProtocol::GAM::PlayerGameInfo& info,
           std::uint64_t seed);

  // Advances the bot by dt seconds; the snapshots it sends in this step, in
  // order (each as a client's 253 payload). Time runs in the client's
  // physics steps; what is left of dt carries over to the next call.
  std::vector<Ravok::Controller::CharactersRequest> Step(double dt, const Surroundings& around);
  engine::Vec2 Feet() const;
  void Place(engine::Vec2 feet);                       // set-up and respawn; velocity 0
  void Push(engine::Vec2 impulse);                     // knock-back
  void SetMotion(float move_speed, float jump_force);  // the status record's Speed and Jump
  void Lock(double seconds);                           // stunned: it does nothing
  void Bind(double seconds);                           // bound: it stands, but still shoots
  void LockJump(double seconds);                       // the jump lock: no jump meanwhile
  void Kill();                                         // dead until the next Place

 private:
  struct Goal {
    int surface = 0;
    float x = 0;
    bool stand_when_fighting = false;  // stop at a shooting distance rather than at x
  };

  void Tick(const Surroundings& around, std::vector<Ravok::Controller::CharactersRequest>& sent);
  void TickDead(std::vector<Ravok::Controller::CharactersRequest>& sent);
  void Sense(const Surroundings& around);
  std::uint8_t Fight();
  float Navigate(const Surroundings& around, bool fighting);
  float Recover();
  std::optional<Goal> ChooseGoal(const Surroundings& around);
  bool ClearShot(engine::Vec2 from, engine::Vec2 to) const;
  engine::Vec2 Spread(engine::Vec2 direction);
  engine::Vec2 GunTip(engine::Vec2 direction) const;
  float Speed() const;
  Ravok::Controller::CharactersRequest Snapshot(std::uint8_t action, float walk) const;
  // What a released skill sets going: the time it keeps the bot busy, and its companion.
  void Release(const SkillHabit& habit);
  // The clone's copy of a shot, and the turret's look for a target, as the
  // client's extra snapshots.
  void CloneShot(std::vector<Ravok::Controller::CharactersRequest>& sent) const;
  void TurretTick(std::vector<Ravok::Controller::CharactersRequest>& sent);

  std::shared_ptr<const std::vector<server::match::Platform>> platforms_;
  float fall_y_ = -10;
  GameProtocol::GAM::PlayerGameInfo info_;
  engine::RandomSource random_;
  BotTemper temper_;
  BotBody body_;
  SnapshotPacer pacer_;
  Motion motion_;
  std::shared_ptr<const PlatformGraph> graph_;
  bool graph_stale_ = false;

  double clock_ = 0;  // seconds of this bot's own steady time
  std::int64_t steps_ = 0;
  double carry_ = 0;  // of dt, less than a step

  bool dead_ = false;
  bool fresh_ = true;  // the first step after a set-up
  double moving_from_ = 0;
  double locked_until_ = 0;
  double bound_until_ = 0;
  double jump_locked_until_ = 0;
  float input_speed_ = 0;  // signed speed of the last walk, as the client reports it
  float facing_ = 1;

  // Moving about.
  std::optional<Passage> leap_;
  std::optional<LeapControl> control_;
  float leap_time_ = 0;
  bool leap_airborne_ = false;
  int route_from_ = -1;
  std::optional<Passage> next_leap_;
  double replan_at_ = 0;
  float flag_offset_ = 0;  // where on the flag it likes to stand, a share of the radius
  float sidestep_ = 0;     // -1 or 1 while dodging
  double sidestep_until_ = 0;
  int wander_surface_ = -1;
  double wander_until_ = 0;

  // Fighting.
  std::vector<Seen> opponents_, allies_;
  std::optional<Seen> target_;
  double target_since_ = 0;
  double last_shot_ = -1e9;
  double aiming_until_ = 0;
  engine::Vec2 aim_{1, 0};
  engine::Vec2 skill_direction_;
  int casting_ = -1;  // 0 skill A, 1 skill B
  double release_at_ = 0;
  double skill_ready_at_[2] = {0, 0};
  double pet_ready_at_ = 0;
  std::uint8_t deferred_ = 0;  // an action held over by a jump in the same step
  std::optional<double> phoenix_at_;

  // A cast in progress and its companions.
  double busy_until_ = 0, rooted_until_ = 0, charge_until_ = 0;
  double clone_until_ = -1;
  std::deque<std::pair<double, engine::Vec2>> trail_;  // where it stood lately, for the clone
  struct Turret {
    double up_at = 0;  // it stands from here on
    float facing = 1;  // a unit ahead of the bot as it faced at the cast
    engine::Vec2 place;
    double next_tick = 0;
    int ticks_left = 0;
  };
  std::optional<Turret> turret_;
};

}  // namespace server::bots
