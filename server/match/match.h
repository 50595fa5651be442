#pragma once
// One online match as the server plays it. The clients report only their
// own hero's moves and actions (snapshots); the server alone decides the
// rest: where bullets fly and whom they hit, damage, stuns and knock-back,
// pickups and boxes, the flag, deaths and falls, respawns, the score and
// the end. Computer players are flown by their pilots inside the match.
//
// Time is the match's own: Advance moves it on in fixed steps, so a match
// on a simulated clock plays out the same every time. Everything the
// clients hear goes out through the outbox, addressed by actor number, and
// reaches only the players whose client is inside.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "network/wire/message_base.h"
#include "network/wire/packet_codec.h"
#include "protocol/gam/gam_records.h"
#include "server/match/auras.h"
#include "server/match/flag_contest.h"
#include "server/match/hero_loadout.h"
#include "server/match/map_geometry.h"
#include "server/match/match_rules.h"
#include "server/match/projectiles.h"
#include "server/match/skill_pieces.h"

namespace server::bots {
class BotPilot;
}

namespace server::match {

class MatchOutbox {
 public:
  virtual ~MatchOutbox() = default;
  virtual void Push(std::int32_t actor, const GameProtocol::Protocol::PushBase& push) = 0;
  virtual void Event(std::int32_t actor, const wire::EventData& event) = 0;
};

// Who takes a seat.
struct Entrant {
  std::int64_t account = 0;  // below 0: a computer player
  std::string nickname;
  std::uint8_t hero = 0, skin = 0;
  std::uint8_t team = 1;
  std::int16_t pet = 0;  // 0 none, 1 to 4
};

// One player's line of the result.
struct Standing {
  std::int32_t actor = 0;
  Entrant entrant;
  std::int32_t kills = 0, deaths = 0, flags = 0;
  std::uint8_t top = 0;  // 1 for the best
  bool mvp = false;
  std::uint8_t outcome = 0;  // 0 defeat, 1 draw, 2 victory
};
struct MatchOutcome {
  std::vector<Standing> standings;  // in seat order
  std::int64_t seconds_left = 0;
  bool ranked = false;
};

class Match {
 public:
  // A player as the match keeps it.
  struct Fighter {
    std::int32_t actor = 0;
    Entrant entrant;
    std::int32_t team = 0;  // in a death match, the actor number: everyone against everyone
    HeroLoadout loadout;
    GameProtocol::GAM::PlayerGameInfo info;  // the set-up record of the first list
    std::unique_ptr<bots::BotPilot> pilot;   // computer players only
    bool inside = false, ever_inside = false;
    int flag_serial_seen = -1;  // the flag this client last heard of

    engine::Vec2 feet;
    std::int32_t hp = 0;
    bool alive = true;
    double respawn_at = 0;
    bool awaiting_ground = false;  // after a respawn, until a snapshot from above the fall line
    double protected_until = 0;
    double untouchable_until = 0;  // out of every shot's way, not only unhurt
    double stunned_until = 0;
    float facing = 1;  // +1 right, -1 left: by its last walk or skill
    // Companions whose shots the client sends as extra snapshots.
    double clone_until = -1, last_clone_shot = -1000;
    struct Turret {
      engine::Vec2 place;
      double until = 0, last_shot = -1000;
      int shots_left = 0;
    };
    std::optional<Turret> turret;
    double speed_until = 0, jump_until = 0, anti_push_until = 0, jump_locked_until = 0;
    bool boosted = false, jump_locked = false;
    std::int32_t pusher = 0;
    double pushed_at = -1000;
    double last_shot = -1000, last_skill_a = -1000, last_skill_b = -1000, last_pet = -1000;
    std::int32_t kills = 0, deaths = 0, flags = 0;

    // What the next status record carries.
    bool dirty = false;
    bool death_owed = false;
    float force = 0;
    engine::Vec2 force_direction;
    std::uint8_t pickup_code = 0;
    std::uint8_t status = 0, status_kind = 1;
    float time_effect = 0;
    std::uint8_t last_status_sent = 0;

    bool Computer() const { return entrant.account < 0; }
  };

  Match(MapGeometry map, const std::vector<Entrant>& entrants, const MatchRules& rules, std::uint64_t seed,
        MatchOutbox& outbox);
  ~Match();
  Match(const Match&) = delete;
  Match& operator=(const Match&) = delete;

  // The client of `actor` is inside: at the first arrival the match starts.
  // It hears the player list (every player, at the current places and with
  // full bars), the flag, the items and the players' state.
  void Arrive(std::int32_t actor);
  // Its link is gone or it quit; its hero stays where it is.
  void Depart(std::int32_t actor);
  // A snapshot from the client of `actor`: checked, relayed to the others,
  // and its action carried out.
  void Snapshot(std::int32_t actor, const Ravok::Controller::CharactersRequest& snapshot);
  void Chat(std::int32_t actor, const std::string& text);
  // Moves the match on by `seconds`, in steps of MatchRules::kStep.
  void Advance(double seconds);

  bool Started() const { return started_; }
  bool Ended() const { return outcome_.has_value(); }
  const std::optional<MatchOutcome>& Outcome() const { return outcome_; }
  // Called once, when the match ends.
  void OnEnd(std::function<void(const MatchOutcome&)> call) { on_end_ = std::move(call); }

  double Now() const { return now_; }
  std::int64_t SecondsLeft() const;
  // The run speed and jump force a fighter has now, boosts included.
  float SpeedOf(const Fighter& fighter) const;
  float JumpOf(const Fighter& fighter) const;
  const Fighter* Find(std::int32_t actor) const;
  std::int32_t ActorOf(std::int64_t account) const;
  std::map<std::int32_t, std::int32_t> TeamScores() const;
  const FlagContest& Flag() const { return flag_; }
  const MapGeometry& Map() const { return map_; }

  // A pickup or box on the map.
  struct Prop {
    std::int32_t id = 0;
    std::uint8_t type = 0;
    engine::Rect box;  // world units
    float hp = 1;      // boxes: 0..1 of full
    bool live = true;
    double back_at = 0;
  };
  const std::vector<Prop>& Props() const { return props_; }

 private:
  // A piece of a cast still to come.
  struct Pending {
    std::int32_t owner = 0;
    double due = 0;
    Deed deed;
  };

  Fighter* FindMutable(std::int32_t actor);
  void Step();
  void StepPilots();
  void StepSkills();
  void StepProps();
  void StepFlag();
  void StepFighters();
  void CheckEnd();
  void End();

  // Why a snapshot's action cannot be judged (a skill aimed past the stick's
  // reach, a gun far from its hero, a companion that is not there); empty
  // when it can.
  std::string ActionFault(const Fighter& fighter, const Ravok::Controller::CharactersRequest& snapshot) const;
  void Act(Fighter& fighter, const Ravok::Controller::CharactersRequest& snapshot);
  void CompanionShot(Fighter& fighter, const Ravok::Controller::CharactersRequest& snapshot);
  void Schedule(const Fighter& caster, const Deed& deed);
  void Carry(std::int32_t owner, Deed deed);
  Arena ArenaNow() const;
  void Apply(const Touch& touch);
  void Place(Fighter& fighter, engine::Vec2 feet);
  void PetSkill(Fighter& owner);
  bool Opponents(const Fighter& a, const Fighter& b) const { return a.team != b.team; }
  void Hurt(Fighter& target, float damage, Fighter* attacker, engine::Vec2 direction, float force);
  // A stun (kStatusStun) or a bind (kStatusBind) for `seconds`, shown by `kind`.
  void Stun(Fighter& target, double seconds, std::uint8_t status, std::uint8_t kind);
  void Protect(Fighter& target, double seconds);
  void Kill(Fighter& victim, Fighter* killer, std::uint8_t how);
  void Respawn(Fighter& fighter);
  void HitBox(Prop& box, float damage, Fighter* attacker);
  engine::Vec2 SpawnFor(const Fighter& fighter);
  // The next pickup's type: the rules' order when they give one, else at random.
  std::uint8_t NextPickup();

  // Messages.
  GameProtocol::GAM::PlayerGameInfo InfoNow(const Fighter& fighter) const;
  void SendPlayers(std::int32_t to, const std::vector<const Fighter*>& listed);
  void SendFlag(std::int32_t to);
  void SendFlagToAll();
  void SendFlagProgress(std::int32_t actor, std::uint8_t state);
  void SendProps(std::int32_t to, const std::vector<const Prop*>& props, bool with_gone);
  void SendPropToAll(const Prop& prop, std::uint8_t state);
  void FlushStatus();
  void SendStatusOf(std::int32_t to, const std::vector<const Fighter*>& listed);
  void PushToAll(const GameProtocol::Protocol::PushBase& push);
  void EventToAll(const wire::EventData& event, std::int32_t except = 0);

  MapGeometry map_;
  MatchRules rules_;
  MatchOutbox& outbox_;
  std::mt19937_64 random_;
  std::vector<Fighter> fighters_;
  Projectiles projectiles_;
  Auras auras_;
  std::vector<Pending> pending_;
  std::vector<Prop> props_;
  FlagContest flag_;
  std::size_t next_flag_ = 0;
  std::size_t next_pickup_ = 0;
  int flag_serial_ = 0;
  std::vector<std::size_t> spawn_turns_;
  bool started_ = false;
  double now_ = 0;
  double unstepped_ = 0;
  std::optional<MatchOutcome> outcome_;
  std::function<void(const MatchOutcome&)> on_end_;
};

}  // namespace server::match
