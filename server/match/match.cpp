/*
 * Runs one match on the server and decides harm, scores and the end. Snapshots, from clients and
 * computer pilots alike, enter through Snapshot, which checks them, relays them to the other
 * players and lets Act turn an action into deeds that Carry performs at once or later. Advance
 * cuts elapsed time into fixed steps, and Step moves pilots, skills, fighters, props and flag in
 * that order before it sends news and checks for the end. Changes to a fighter set its dirty mark,
 * and FlushStatus gathers them into one push per step. Time stands still until the first human
 * player has arrived.
 */
#include "server/match/match.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "engine/services/log.h"
#include "match/rules/snapshot_check.h"
#include "protocol/gam/gam_messages.h"
#include "protocol/msg/msg_messages.h"
#include "server/bots/bot_pilot.h"
#include "server/match/damage_rule.h"
#include "server/match/hero_skills.h"
#include "server/match/shot_trace.h"

namespace server::match {
namespace {

using GameProtocol::GAM::GAM20_Push;
using GameProtocol::GAM::GAM24_Push;
using GameProtocol::GAM::GAM25_Push;
using GameProtocol::GAM::GAM26_Push;
using GameProtocol::GAM::GAM27_Push;
using GameProtocol::GAM::ItemData;
using GameProtocol::GAM::PlayerGameInfo;
using GameProtocol::GAM::PlayerUpdate;
using Ravok::Controller::CharactersRequest;
using Ravok::Controller::PropertiesBullet;
using TarvicHive::Model::Vector;

constexpr std::string_view kTag = "Match";
constexpr std::uint8_t kSnapshotEvent = 253, kStatusEvent = 93, kItemsEvent = 91;
// Snapshot states and actions.
constexpr std::uint8_t kShadowState = 7;
constexpr std::uint8_t kShoot = 1, kSkillA = 3, kSkillB = 4, kTurretShot = 9, kPetSkill = 10;
constexpr std::uint8_t kSnowball = 1, kAngel = 2, kBook = 3, kPhoenix = 4;
// Who pushed a player off the map: the last hit with force in this time.
constexpr double kPushMemory = 5;
// Action timing: a shot may come this share of its interval early (the
// network bunches snapshots).
constexpr double kRateSlack = 0.8;
// How far from its hero's body a gun tip may be, and a skill's aim at most
// (the stick's full pull, or the unit facing, with rounding).
constexpr float kGunReach = 3, kLongestAim = 1.05f;
// A clone trails its hero by half a second; a turret's shot names the turret.
constexpr float kCloneReach = 10, kTurretReach = 2;
// A companion's last shot may come a little after its time, late on the way.
constexpr double kCompanionGrace = 0.5;

Vector ToWire(engine::Vec2 v) { return Vector{v.x, v.y, 0}; }
engine::Vec2 FromWire(const Vector& v) { return {v.X, v.Y}; }

bool IsBox(std::uint8_t type) { return type == kBarrel || type == kExplosiveBox; }

// A prop as the clients place it: a pickup by its centre, a box (whose
// collider stands on its node) by the middle of its bottom.
ItemData ItemOf(const Match::Prop& prop, std::uint8_t state) {
  ItemData item;
  item.ItemId = prop.id;
  engine::Vec2 centre = prop.box.Center();
  item.Position = IsBox(prop.type) ? Vector{centre.x, prop.box.y, 0} : ToWire(centre);
  item.Size = Vector{prop.box.width, prop.box.height, 0};
  item.State = state;
  item.ItemType = prop.type;
  // A prop's hp is a share of its full strength, not points: 1 is whole, and HitBox takes damage
  // off it divided by rules_.box_hp.
  item.Hp = std::clamp(prop.hp, 0.0f, 1.0f);
  return item;
}

wire::Value SnapshotValue(const CharactersRequest& snapshot) {
  return wire::Value(wire::Custom{CharactersRequest::RegisterType, CharactersRequest::Serialize(snapshot)});
}

}  // namespace

// The boost runs out by the clock alone, with nothing to undo here; StepFighters notices the
// change and has the new speed sent.
float Match::SpeedOf(const Fighter& fighter) const {
  return fighter.loadout.move_speed * (now_ < fighter.speed_until ? rules_.speed_boost : 1.0f);
}

float Match::JumpOf(const Fighter& fighter) const {
  return fighter.loadout.jump_force * (now_ < fighter.jump_until ? rules_.jump_boost : 1.0f);
}

// flag_ is built from map_, not from the parameter, which has been moved from by then. Members are
// initialised in the order of their declaration, so map_ must stay declared before flag_.
Match::Match(MapGeometry map, const std::vector<Entrant>& entrants, const MatchRules& rules,
             std::uint64_t seed, MatchOutbox& outbox)
    : map_(std::move(map)),
      rules_(rules),
      outbox_(outbox),
      random_(seed),
      flag_(static_cast<float>(map_.flag_radius > 0 ? map_.flag_radius : rules.default_flag_radius),
            rules.capture_seconds, rules.flag_lock) {
  // The list is filled here and must not grow later: Find hands out pointers into it, and End
  // ranks fighters by their addresses.
  fighters_.reserve(entrants.size());
  std::map<std::int32_t, std::size_t> seats_of_team;
  for (std::size_t i = 0; i < entrants.size(); ++i) {
    Fighter fighter;
    // Actor numbers are the index plus one, which lets Find go straight to the entry and leaves 0
    // free to mean nobody.
    fighter.actor = static_cast<std::int32_t>(i + 1);
    fighter.entrant = entrants[i];
    // In a death match each fighter is a team of its own, named by its actor number, so the team
    // scores and the choice of winners need no separate rule for that mode.
    fighter.team = map_.death_match ? fighter.actor : entrants[i].team;
    fighter.loadout = HeroLoadout::For(entrants[i].hero);
    fighter.hp = fighter.loadout.hp;
    fighters_.push_back(std::move(fighter));
  }
  // This must come before the first SpawnFor, which reads and advances a fighter's turn. The
  // spawns are given in a second loop because SpawnFor also counts the team-mates seated earlier,
  // so the fighters must already be in the list.
  spawn_turns_.assign(fighters_.size(), 0);
  for (Fighter& fighter : fighters_) {
    fighter.feet = SpawnFor(fighter);
    PlayerGameInfo& info = fighter.info;
    info.ActorNbr = fighter.actor;
    info.Nickname = fighter.entrant.nickname;
    info.Position = ToWire(fighter.feet);
    info.HP = fighter.loadout.hp;
    info.CharacterType = fighter.entrant.hero;
    info.TeamId = static_cast<std::uint8_t>(fighter.team);
    info.Life = 0;
    info.MoveSpeed = fighter.loadout.move_speed;
    info.JumpForce = fighter.loadout.jump_force;
    info.JumpCount = fighter.loadout.jump_count;
    info.GunProperties = fighter.loadout.guns;
    info.Skin = fighter.entrant.skin;
    info.IsOfflineMode = false;
    // A pet outside 1 to 4 becomes 0, no pet. The result is also the index into pet_cooldowns, so
    // that table needs an entry for 0 as well.
    std::int16_t pet = fighter.entrant.pet >= 1 && fighter.entrant.pet <= 4 ? fighter.entrant.pet : 0;
    info.Pet.PetId = pet;
    info.Pet.TimeCoutDown = rules_.pet_cooldowns[pet];
    info.Def = fighter.loadout.defence;
    info.DecrDamage = 0;
    // The pilot is made last, since it is given the filled info. Adding the actor number gives
    // each pilot a seed of its own.
    if (fighter.Computer())
      fighter.pilot =
          std::make_unique<bots::BotPilot>(map_, info, seed + static_cast<std::uint64_t>(fighter.actor));
  }
  // Pickups and boxes share one run of ids, pickups first. It starts at 1 because a box id of 0 in
  // a Touch means that no box was touched.
  std::int32_t next_id = 1;
  for (engine::Vec2 spot : map_.items) {
    // The map gives an item's centre, while a prop keeps its corner. With a pickup_size of 1, an
    // item at (4, 2) gets the square from (3.5, 1.5) to (4.5, 2.5).
    float half = rules_.pickup_size / 2;
    props_.push_back(
        {next_id++, NextPickup(), {spot.x - half, spot.y - half, rules_.pickup_size, rules_.pickup_size}});
  }
  for (std::size_t i = 0; i < map_.boxes.size(); ++i) {
    // A box for which the map lists no kind counts as a barrel.
    std::uint8_t kind = i < map_.box_kinds.size() ? map_.box_kinds[i] : kBarrel;
    props_.push_back({next_id++, kind, map_.boxes[i]});
  }
}

Match::~Match() = default;

// Actor 1 is entry 0. Any number outside 1 to the count of fighters gives null, including the 0
// that stands for nobody, so callers may pass on a pusher or owner without looking first.
const Match::Fighter* Match::Find(std::int32_t actor) const {
  if (actor < 1 || actor > static_cast<std::int32_t>(fighters_.size())) return nullptr;
  return &fighters_[static_cast<std::size_t>(actor - 1)];
}

// Casting the const away is sound here because this method is itself not const, so the fighters
// behind the pointer are not const either.
Match::Fighter* Match::FindMutable(std::int32_t actor) {
  return const_cast<Fighter*>(std::as_const(*this).Find(actor));
}

// Gives the first fighter with this account, or 0, which is no actor's number.
std::int32_t Match::ActorOf(std::int64_t account) const {
  for (const Fighter& fighter : fighters_)
    if (fighter.entrant.account == account) return fighter.actor;
  return 0;
}

// Counts a started second as still left: at 0.5 s of a 180 s match it gives 180, at 1.0 s it gives
// 179, and past the limit it stays at 0.
std::int64_t Match::SecondsLeft() const {
  // The steps add up with a rounding error either way: the step that ends
  // the time limit may read 179.99999..., which is the limit, not a second short.
  const auto played = static_cast<std::int64_t>(std::floor(now_ + 1e-9));
  return std::max<std::int64_t>(0, rules_.seconds - played);
}

// Every team gets an entry, even with a score of 0, so End sees the losing teams too. In a death
// match the keys are actor numbers.
std::map<std::int32_t, std::int32_t> Match::TeamScores() const {
  std::map<std::int32_t, std::int32_t> scores;
  for (const Fighter& fighter : fighters_)
    scores[fighter.team] += map_.death_match ? fighter.kills : fighter.flags;
  return scores;
}

// Chooses where a fighter stands next. It advances the fighter's turn when points are taken in
// rotation, so call it once for each placing, not just to look.
engine::Vec2 Match::SpawnFor(const Fighter& fighter) {
  const std::vector<engine::Vec2>* points = nullptr;
  // A death match keeps its points under team 0. A team without points of its own borrows those of
  // the first team listed, and if there are none there either the fighter is put at (0, 0).
  if (auto found = map_.spawns.find(map_.death_match ? 0 : fighter.team); found != map_.spawns.end())
    points = &found->second;
  if (!points || points->empty()) {
    if (map_.spawns.empty() || map_.spawns.begin()->second.empty()) return {};
    points = &map_.spawns.begin()->second;
  }
  if (map_.death_match && started_) {
    // Everyone against everyone: back at the point farthest from the living.
    engine::Vec2 best = points->front();
    // Starting below zero lets the first point win at once. With no other fighter alive each point
    // scores 1e9, and as only a greater distance replaces the best, the first point stays.
    float best_distance = -1;
    for (engine::Vec2 point : *points) {
      // A point is worth its distance to the closest living rival. If one point has rivals 3 and
      // 20 away and another has them 8 and 9 away, the second wins with 8 against 3.
      float nearest = 1e9f;
      for (const Fighter& other : fighters_) {
        if (other.actor == fighter.actor || !other.alive) continue;
        nearest = std::min(nearest, std::hypot(other.feet.x - point.x, other.feet.y - point.y));
      }
      if (nearest > best_distance) {
        best_distance = nearest;
        best = point;
      }
    }
    return best;
  }
  // A team's seats take its points in turn, each seat starting at its own
  // (in a death match every seat is a team of one, sharing all the points).
  std::size_t seat = map_.death_match ? static_cast<std::size_t>(fighter.actor - 1) : 0;
  // Counts the team-mates listed before this fighter; the loop stops on reaching the fighter
  // itself.
  for (const Fighter& other : fighters_) {
    if (map_.death_match || other.actor == fighter.actor) break;
    seat += other.team == fighter.team ? 1 : 0;
  }
  // The turn moves on with each placing. A team's third seat with three points starts at (2 + 0) %
  // 3, point 2, and comes back at (2 + 1) % 3, point 0.
  std::size_t& turn = spawn_turns_[static_cast<std::size_t>(fighter.actor - 1)];
  engine::Vec2 point = (*points)[(seat + turn) % points->size()];
  ++turn;
  return point;
}

std::uint8_t Match::NextPickup() {
  // A set order is repeated from its start when used up; without one the kind is drawn at random.
  // The draw needs the five pickup codes to follow one another from kHealPickup.
  if (!rules_.pickup_order.empty()) return rules_.pickup_order[next_pickup_++ % rules_.pickup_order.size()];
  return static_cast<std::uint8_t>(kHealPickup + random_() % 5);
}

// ---- Arrivals and departures ----

void Match::Arrive(std::int32_t actor) {
  // A computer player has no client to send to, so it stays outside and cannot start the match.
  Fighter* fighter = FindMutable(actor);
  if (!fighter || fighter->Computer()) return;
  // This has to be read before the next line sets it; it tells a return from a first arrival.
  bool again = fighter->ever_inside;
  fighter->inside = fighter->ever_inside = true;
  if (!started_) {
    // From here on Advance moves the clock and Snapshot accepts input. SpawnFor changes too: death
    // match respawns now look for the farthest point.
    started_ = true;
    // The clients show every hero's armour at its first set-up as at a respawn.
    for (Fighter& each : fighters_) Protect(each, rules_.spawn_protection);
  }
  // Every player, loaded or not, at its place now and with its full bar.
  std::vector<const Fighter*> everyone;
  for (const Fighter& each : fighters_) everyone.push_back(&each);
  SendPlayers(actor, everyone);
  // A returning player gets the flag only if it was placed while the player was away. A client
  // counts the flag's lock from this push, so repeating a flag it already knows would start that
  // count again.
  if (!again || fighter->flag_serial_seen != flag_serial_) SendFlag(actor);
  std::vector<const Prop*> props;
  for (const Prop& prop : props_) props.push_back(&prop);
  // A returning client may still show props that went meanwhile, so it is told of the gone ones
  // too. A new client needs just those that are there.
  SendProps(actor, props, again);
  // The list above stood every fighter up with a full bar; the status that
  // follows lays the dead down again (their records carry no hit points),
  // the arriving player's own hero included, until their respawn.
  SendStatusOf(actor, everyone);
  engine::Log::Info(kTag, "actor {} {} the match", actor, again ? "is back in" : "is in");
}

void Match::Depart(std::int32_t actor) {
  Fighter* fighter = FindMutable(actor);
  // Leaving stops the sending, nothing more: the hero stays on the map, can still be hit and keeps
  // its score for a return.
  if (!fighter || !fighter->inside) return;
  fighter->inside = false;
  engine::Log::Info(kTag, "actor {} left the match", actor);
}

// ---- Snapshots ----

void Match::Snapshot(std::int32_t actor, const CharactersRequest& snapshot) {
  Fighter* fighter = FindMutable(actor);
  if (!fighter || !started_ || Ended()) return;
  // Both checks come before anything is passed on, so a dropped snapshot reaches neither the other
  // clients nor the state of the match.
  std::string fault = ::match::SnapshotFault(snapshot);
  if (fault.empty()) fault = ActionFault(*fighter, snapshot);
  if (!fault.empty()) {
    engine::Log::Warning(kTag, "a snapshot of actor {} was dropped: {}", actor, fault);
    return;
  }
  // The relay happens before the server judges the action. A shot that Act then refuses for coming
  // too early is still shown by the other clients, but it does no harm.
  EventToAll(wire::EventData{kSnapshotEvent, {{33, wire::Value(actor)}, {27, SnapshotValue(snapshot)}}},
             actor);
  // A clone's snapshot places the clone, not the hero.
  if (snapshot.State != kShadowState && fighter->alive) {
    engine::Vec2 feet = FromWire(snapshot.Position);
    if (fighter->awaiting_ground) {
      // The dead body's last snapshots, sent from below the map, may still
      // arrive after the respawn: they place nobody and fell nobody.
      if (feet.y >= map_.fall_y) {
        fighter->awaiting_ground = false;
        fighter->feet = feet;
      }
    } else if (!fighter->pilot) {
      Place(*fighter, feet);
    }
  }
  // This follows the placing so that a cast starts from the position in the same snapshot. It is
  // called for the dead as well, because one pet skill works only then.
  Act(*fighter, snapshot);
}

// Facing is read from the walk itself. Steps of 0.01 or less leave it alone, so a hero that stands
// still or only jumps keeps looking the way it last went.
void Match::Place(Fighter& fighter, engine::Vec2 feet) {
  float walked = feet.x - fighter.feet.x;
  if (std::abs(walked) > 0.01f) fighter.facing = walked < 0 ? -1.0f : 1.0f;
  fighter.feet = feet;
}

// Returns the reason to refuse the action, or an empty string when it may pass. Timing is not
// judged here: Act and CompanionShot drop early shots without a word.
std::string Match::ActionFault(const Fighter& fighter, const CharactersRequest& snapshot) const {
  std::uint8_t action = snapshot.Action;
  engine::Vec2 gun = FromWire(snapshot.FirePoint);
  // A fire point of exactly (0, 0) means none was given. It passes the reach checks for heroes and
  // clones, and Act then puts a point of its own in its place.
  bool named = gun.x != 0 || gun.y != 0;
  // The body is taken from the snapshot's own position, since fighter.feet still holds the
  // previous one. For feet at (10, 2) it is (10, 2.75), and the gun tip may be up to 3 away from
  // that.
  engine::Vec2 body = FromWire(snapshot.Position) + engine::Vec2{0, 0.75f};
  if (snapshot.State == kShadowState && action == kShoot) {
    // A clone's snapshot carries the clone's position, so the reach is measured from the hero's
    // feet as the server last knew them.
    if (named && (gun - fighter.feet).Length() > kCloneReach) return "a clone's shot far from its hero";
    return {};
  }
  if (action == kTurretShot) {
    // Passing this check also promises CompanionShot that the turret exists, which it relies on
    // without looking again.
    if (!fighter.turret || (gun - fighter.turret->place).Length() > kTurretReach)
      return "a turret's shot where no turret of its stands";
    return {};
  }
  if (action != kShoot && action != kSkillA && action != kSkillB) return {};
  if (named && (gun - body).Length() > kGunReach) return "a gun tip far from its hero";
  if (action != kShoot && FromWire(snapshot.DirectSkill).Length() > kLongestAim)
    return "a skill aimed beyond the stick's reach";
  return {};
}

void Match::Act(Fighter& fighter, const CharactersRequest& snapshot) {
  std::uint8_t action = snapshot.Action;
  if (action == 0) return;
  // This stands before the test for being alive because the phoenix can be used only by a dead
  // owner.
  if (action == kPetSkill) return PetSkill(fighter);
  if (!fighter.alive) return;
  if ((snapshot.State == kShadowState && action == kShoot) || action == kTurretShot)
    return CompanionShot(fighter, snapshot);
  const auto& guns = fighter.loadout.guns;
  Cast cast = Cast::Shot;
  const PropertiesBullet* record = &guns.NormalBullet;
  // Points at the clock of the chosen cast, so that shot and both skills cool down independently
  // of one another.
  double* last = &fighter.last_shot;
  if (action == kSkillA) {
    cast = Cast::SkillA;
    record = &guns.SkillABullet;
    last = &fighter.last_skill_a;
  } else if (action == kSkillB) {
    cast = Cast::SkillB;
    record = &guns.SkillBBullet;
    last = &fighter.last_skill_b;
  } else if (action != kShoot) {
    return;  // jumps, drops and prepare poses only show
  }
  // With a TimeRate of 0.5 s the next shot counts from 0.4 s after the last one. An earlier one is
  // dropped and leaves the clock as it was, so a stream of early shots does not put off the next
  // good one.
  if (now_ - *last < record->TimeRate * kRateSlack) return;
  *last = now_;
  CastInput input;
  input.fire_point = FromWire(snapshot.FirePoint);
  // Without a gun tip the shot starts one unit above the feet.
  if (input.fire_point.x == 0 && input.fire_point.y == 0)
    input.fire_point = fighter.feet + engine::Vec2{0, 1};
  input.aim = FromWire(cast == Cast::Shot ? snapshot.Direction : snapshot.DirectSkill);
  // The client does not send its facing: a skill faces the way it is aimed.
  if (cast != Cast::Shot) fighter.facing = input.aim.x < 0 ? -1.0f : 1.0f;
  input.feet = fighter.feet;
  input.facing = fighter.facing;
  input.guns = guns;
  input.draw = static_cast<int>(random_() % 100);
  for (const Deed& deed : PlanCast(fighter.entrant.hero, cast, input)) Schedule(fighter, deed);
}

void Match::CompanionShot(Fighter& fighter, const CharactersRequest& snapshot) {
  const auto& guns = fighter.loadout.guns;
  // Act sends only two kinds of snapshot here, so whatever is not a turret's shot is a clone's.
  Companion::Kind kind = snapshot.Action == kTurretShot ? Companion::Kind::Turret : Companion::Kind::Clone;
  if (kind == Companion::Kind::Clone) {
    // One clone shot for each of its hero's, while the clone stands.
    if (now_ >= fighter.clone_until ||
        now_ - fighter.last_clone_shot < guns.NormalBullet.TimeRate * kRateSlack)
      return;
    fighter.last_clone_shot = now_;
  } else {
    // ActionFault has already refused a turret shot without a turret, and nothing on the way from
    // there removes it. A new caller would have to check first.
    Fighter::Turret& turret = *fighter.turret;
    // A turret is bound by its time, its number of shots and its tick. A refused shot uses up none
    // of them.
    if (now_ > turret.until || turret.shots_left <= 0 || now_ - turret.last_shot < kTurretTick * kRateSlack)
      return;
    turret.last_shot = now_;
    --turret.shots_left;
  }
  CastInput input;
  input.fire_point = FromWire(snapshot.FirePoint);
  input.aim = FromWire(snapshot.Direction);
  input.feet = fighter.feet;
  input.facing = fighter.facing;
  input.guns = guns;
  for (const Deed& deed : PlanCompanionShot(kind, fighter.entrant.hero, input)) Schedule(fighter, deed);
}

// A deed without delay takes effect inside this call, before the snapshot is done with. One with a
// delay of 0.3 cast at 10 s waits in pending_ until StepSkills reaches 10.3 s.
void Match::Schedule(const Fighter& caster, const Deed& deed) {
  if (deed.delay <= 0)
    Carry(caster.actor, deed);
  else
    pending_.push_back({caster.actor, now_ + deed.delay, deed});
}

// The deed is taken by value because its points are moved in place from the caster's feet to the
// world.
void Match::Carry(std::int32_t owner, Deed deed) {
  Fighter* caster = FindMutable(owner);
  if (!caster) return;
  // Stays zero for a deed already given in world coordinates, which goes on even if its owner is
  // dead. Otherwise the feet are read now, not at cast time, so a delayed part starts from where
  // the caster has got to.
  engine::Vec2 at;
  if (deed.from_caster) {
    if (!caster->alive) return;  // it went down before this part of its cast
    at = caster->feet;
  }
  std::visit(
      [&](auto& piece) {
        using T = std::decay_t<decltype(piece)>;
        if constexpr (std::is_same_v<T, Shot>) {
          piece.from = piece.from + at;
          piece.arc.start = piece.arc.start + at;
          piece.arc.middle = piece.arc.middle + at;
          piece.arc.end = piece.arc.end + at;
          projectiles_.Launch(owner, caster->team, piece);
        } else if constexpr (std::is_same_v<T, Burst>) {
          // A burst strikes at once, every opponent whose box the circle touches, and pushes each
          // away from its centre. The 0 given to Apply says that no box was hit.
          engine::Vec2 centre = piece.at + at;
          for (Fighter& other : fighters_) {
            if (!other.alive || !Opponents(*caster, other) || now_ < other.untouchable_until) continue;
            engine::Rect box = HeroBox(other.feet);
            if (CircleTouchesBox(centre, piece.radius, box))
              Apply({owner, other.actor, 0, piece.hit, Normalised(box.Center() - centre)});
          }
        } else if constexpr (std::is_same_v<T, Guard>) {
          Protect(*caster, piece.seconds);
          // Taking the later of the two times keeps a short guard from cutting a longer one short.
          if (piece.untouchable)
            caster->untouchable_until = std::max(caster->untouchable_until, now_ + piece.seconds);
        } else if constexpr (std::is_same_v<T, Ward>) {
          // It falls onto the first platform under it; with none it falls off the map.
          piece.at = piece.at + at;
          std::optional<float> floor;
          for (const Platform& platform : map_.platforms) {
            const engine::Rect& box = platform.box;
            float top = box.y + box.height;
            // Passes over platforms not under the ward's x and tops more than 0.05 above it; the
            // margin keeps one placed right at floor level from slipping through. With tops at 1,
            // 2.5 and 4 below and above a ward at 3, it lands on 2.5.
            if (piece.at.x < box.x || piece.at.x > box.x + box.width || top > piece.at.y + 0.05f) continue;
            if (!floor || top > *floor) floor = top;
          }
          if (!floor) return;
          piece.at.y = *floor;
          auras_.Add(owner, caster->team, piece, now_);
        } else if constexpr (std::is_same_v<T, Companion>) {
          if (piece.kind == Companion::Kind::Clone) {
            caster->clone_until = now_ + piece.seconds + kCompanionGrace;
          } else {
            // A new turret replaces the old one, with a full count of shots. The last shot is set
            // far in the past so that the first one need not wait for the tick.
            caster->turret =
                Fighter::Turret{piece.at + at, now_ + piece.seconds + kCompanionGrace, -1000, piece.shots};
          }
        } else {
          // All remaining kinds of piece end up here, so a new kind in the variant needs its own
          // branch above unless auras_.Add can take it.
          auras_.Add(owner, caster->team, piece, now_);
        }
      },
      deed.piece);
}

void Match::PetSkill(Fighter& owner) {
  std::int16_t pet = owner.info.Pet.PetId;
  if (pet < 1 || pet > 4) return;
  // The wait is checked for every pet, but last_pet is set further down, once the use counts. A
  // phoenix called while its owner lives costs nothing.
  if (now_ - owner.last_pet < rules_.pet_cooldowns[pet] * kRateSlack) return;
  if (pet == kPhoenix) {
    // Only while dead: it brings its owner back at once.
    if (owner.alive) return;
    owner.last_pet = now_;
    Respawn(owner);
    return;
  }
  if (!owner.alive) return;
  owner.last_pet = now_;
  if (pet == kSnowball) {
    Fighter* nearest = nullptr;
    // Starting at the reach makes it the limit of the search: opponents farther off cannot become
    // the nearest.
    float nearest_distance = rules_.snowball_reach;
    for (Fighter& other : fighters_) {
      if (!other.alive || !Opponents(owner, other)) continue;
      float distance = std::hypot(other.feet.x - owner.feet.x, other.feet.y - owner.feet.y);
      if (distance <= nearest_distance) {
        nearest = &other;
        nearest_distance = distance;
      }
    }
    // If the nearest opponent is protected, the snowball is spent on nobody; it does not go on to
    // the next one.
    if (nearest && now_ >= nearest->protected_until)
      Stun(*nearest, rules_.freeze_seconds, kStatusStun, kFreezeEffect);
  } else if (pet == kAngel) {
    // The cast drops the fraction: a quarter of 105 points heals 26.
    owner.hp = Heal(owner.hp, static_cast<std::int32_t>(owner.loadout.hp * rules_.angel_heal_share),
                    owner.loadout.hp);
    owner.dirty = true;
  } else if (pet == kBook) {
    Protect(owner, rules_.book_protection);
  }
}

// ---- Harm ----

void Match::Protect(Fighter& target, double seconds) {
  // Protection can only be prolonged here, so a short one given during a longer one changes
  // nothing.
  target.protected_until = std::max(target.protected_until, now_ + seconds);
}

void Match::Hurt(Fighter& target, float damage, Fighter* attacker, engine::Vec2 direction, float force) {
  // The dead and the protected take neither damage nor push, and the attacker is not noted as
  // pusher.
  if (!target.alive || now_ < target.protected_until) return;
  std::int32_t taken = HitDamage(damage, target.loadout.defence, target.info.DecrDamage);
  target.hp -= taken;
  target.dirty = true;
  // Anti-push stops the push alone; the damage above has been taken. Several pushes in one step do
  // not add up, the last one is what FlushStatus sends.
  if (force > 0 && now_ >= target.anti_push_until) {
    target.force = force;
    target.force_direction = Normalised(direction);
    if (target.pilot) target.pilot->Push(target.force_direction * force);
  }
  // A hit without force is noted too. If the target falls off the map soon after, StepFighters
  // credits this attacker; a hit on oneself leaves the earlier name in place.
  if (attacker && attacker != &target) {
    target.pusher = attacker->actor;
    target.pushed_at = now_;
  }
  // Death comes last, so the final hit's push and pusher are already recorded when Kill runs.
  if (target.hp <= 0) Kill(target, attacker, kKilledByShot);
}

// There is room for one status only: a second one in the same step takes the place of the first
// before FlushStatus sends it.
void Match::Stun(Fighter& target, double seconds, std::uint8_t status, std::uint8_t kind) {
  if (!target.alive) return;
  target.status = status;
  target.status_kind = kind;
  target.time_effect = static_cast<float>(seconds);
  target.stunned_until = now_ + seconds;
  target.dirty = true;
  // A computer player has no client to act on the status push, so its pilot is told directly.
  if (target.pilot) {
    if (status == kStatusBind)
      target.pilot->Bind(seconds);
    else
      target.pilot->Lock(seconds);
  }
}

void Match::Apply(const Touch& touch) {
  Fighter* owner = FindMutable(touch.owner);
  // A touch is either on a box or on a fighter, and a box id other than 0 decides which.
  if (touch.box != 0) {
    auto box = std::ranges::find(props_, touch.box, &Prop::id);
    // The box may have been broken by an earlier touch in the same step; this look at live keeps
    // it from bursting twice.
    if (box != props_.end() && box->live) HitBox(*box, touch.hit.damage, owner);
    return;
  }
  Fighter* target = FindMutable(touch.actor);
  // Hurt tests for protection itself, but the lock and the status below must be held off as well.
  if (!target || !target->alive || now_ < target->protected_until) return;
  Hurt(*target, touch.hit.damage, owner, touch.push, touch.hit.force);
  // Hurt may just have killed the target, so being alive is asked again before a lock or a status
  // is laid on it.
  if (touch.hit.lock_seconds > 0 && target->pilot && target->alive)
    target->pilot->Lock(touch.hit.lock_seconds);
  if (touch.hit.status != kStatusNone && target->alive)
    Stun(*target, touch.hit.status_seconds, touch.hit.status, touch.hit.status_kind);
}

void Match::Kill(Fighter& victim, Fighter* killer, std::uint8_t how) {
  // Two deadly hits in one step reach this twice; only the first counts a death and a kill.
  if (!victim.alive) return;
  victim.alive = false;
  victim.hp = 0;
  // FlushStatus leaves out the dead, and this mark gets the one record with zero hit points
  // through.
  victim.death_owed = true;
  victim.dirty = true;
  victim.respawn_at = now_ + rules_.respawn_delay;
  victim.awaiting_ground = false;
  ++victim.deaths;
  // Falling to one's own shot counts as a death but brings no kill, and the push then names 0 as
  // the killer.
  if (killer == &victim) killer = nullptr;
  if (killer) ++killer->kills;
  if (victim.pilot) victim.pilot->Kill();
  GAM27_Push push;
  push.KillerID = killer ? killer->actor : 0;
  push.BeKilledID = victim.actor;
  push.Type = how;
  // The counts travel in one byte, so they stop at 255 in the message while the real ones go on.
  push.NumKill = static_cast<std::uint8_t>(std::min(255, killer ? killer->kills : 0));
  push.NumDie = static_cast<std::uint8_t>(std::min(255, victim.deaths));
  PushToAll(push);
  engine::Log::Info(kTag, "actor {} down (by {}, how {})", victim.actor, push.KillerID, how);
}

void Match::Respawn(Fighter& fighter) {
  fighter.alive = true;
  fighter.hp = fighter.loadout.hp;
  fighter.feet = SpawnFor(fighter);
  // A player's client may still send places from before the respawn, so the server waits for one
  // that is back on the map. A pilot lives on the server and is simply placed below.
  fighter.awaiting_ground = !fighter.pilot;
  fighter.protected_until = now_ + rules_.spawn_protection;
  // Boosts do not outlive a death. Zero lies in the past for every comparison with now_.
  fighter.stunned_until = fighter.speed_until = fighter.jump_until = fighter.anti_push_until = 0;
  // Without this a fall soon after the respawn would still be credited to whoever hit the fighter
  // in its last life.
  fighter.pusher = 0;
  fighter.force = 0;
  fighter.dirty = true;
  if (fighter.pilot) {
    fighter.pilot->Place(fighter.feet);
    fighter.pilot->SetMotion(SpeedOf(fighter), JumpOf(fighter));
  }
  // Only the revived player is listed: a full list would set everyone up again.
  for (const Fighter& each : fighters_)
    if (each.inside) SendPlayers(each.actor, {&fighter});
}

void Match::HitBox(Prop& box, float damage, Fighter* attacker) {
  // With a box_hp of 200, a hit of 50 takes a box from 1 to 0.75. Negative damage counts as none,
  // so a hit cannot mend a box.
  box.hp -= std::max(0.0f, damage) / rules_.box_hp;
  if (box.hp > 0) {
    // The states sent for a prop are 2 for hit but standing, 1 for gone and 0 for back in place.
    SendPropToAll(box, 2);
    return;
  }
  box.hp = 0;
  // The box is marked gone and given its return time before the blast, which reaches fighters only
  // and sets off no other boxes.
  box.live = false;
  box.back_at = now_ + rules_.box_respawn;
  SendPropToAll(box, 1);
  engine::Vec2 centre = box.box.Center();
  // The blast asks for no team: team-mates and the one who broke the box are caught as well.
  for (Fighter& fighter : fighters_) {
    if (!fighter.alive) continue;
    engine::Vec2 body = fighter.feet + engine::Vec2{0, 0.75f};
    engine::Vec2 away = body - centre;
    if (std::hypot(away.x, away.y) > rules_.blast_radius) continue;
    float damage_done = box.type == kExplosiveBox ? rules_.blast_damage : 0;
    if (damage_done > 0) {
      // Hurt sees to protection, anti-push and the pusher here.
      Hurt(fighter, damage_done, attacker, away, rules_.blast_force);
    } else if (now_ >= fighter.anti_push_until) {
      // A barrel pushes without harm and does not go through Hurt, so it keeps the same records
      // itself: the force for the next status push, and the pusher for a fall that may follow.
      fighter.force = rules_.blast_force;
      fighter.force_direction = Normalised(away);
      fighter.dirty = true;
      if (attacker && attacker != &fighter) {
        fighter.pusher = attacker->actor;
        fighter.pushed_at = now_;
      }
      if (fighter.pilot) fighter.pilot->Push(fighter.force_direction * rules_.blast_force);
    }
  }
}

// ---- The step ----

void Match::Advance(double seconds) {
  if (!started_ || Ended()) return;
  // What does not fill a step is kept for the next call. Were the step 0.05 s, a call with 0.12
  // would run two steps and keep 0.02.
  unstepped_ += seconds;
  // The small margin lets a step run when the sum of the parts falls short of it only by rounding.
  // The end is asked again each time, since a step may finish the match.
  while (unstepped_ + 1e-9 >= MatchRules::kStep && !Ended()) {
    unstepped_ -= MatchRules::kStep;
    Step();
  }
}

// The clock moves first, so the whole step sees one time. Status goes out before the end is
// checked, so the hits of the last step still reach the clients ahead of the result.
void Match::Step() {
  now_ += MatchRules::kStep;
  StepPilots();
  StepSkills();
  StepFighters();
  StepProps();
  StepFlag();
  FlushStatus();
  CheckEnd();
}

void Match::StepPilots() {
  // The surroundings are gathered once, before any pilot moves, so no pilot sees further ahead
  // than the ones stepped before it.
  bots::Surroundings around;
  for (const Fighter& each : fighters_)
    around.players.push_back({each.actor, static_cast<std::uint8_t>(each.team), each.feet, each.alive});
  if (flag_.Placed()) {
    around.flag = flag_.Where();
    around.flag_radius = flag_.Radius();
  }
  for (Fighter& fighter : fighters_) {
    if (!fighter.pilot) continue;
    // A pilot's snapshots take the same road as a client's, with the same checks, relay and
    // cooldowns.
    for (const CharactersRequest& snapshot : fighter.pilot->Step(MatchRules::kStep, around))
      Snapshot(fighter.actor, snapshot);
    // Snapshot leaves piloted fighters where they are; their place is taken from the pilot here.
    if (fighter.alive) Place(fighter, fighter.pilot->Feet());
  }
}

Arena Match::ArenaNow() const {
  Arena arena;
  // The last value of a body says whether it can be touched, which untouchable fighters cannot.
  // Merely protected ones can, and Apply then discards the hit.
  for (const Fighter& fighter : fighters_)
    arena.bodies.push_back({fighter.actor, fighter.team, fighter.feet, fighter.facing, fighter.alive,
                            fighter.alive && now_ >= fighter.untouchable_until});
  // Only boxes that are standing take part; pickups do not stop a shot.
  for (const Prop& prop : props_)
    if (prop.live && IsBox(prop.type)) arena.boxes.push_back({prop.id, prop.box});
  // This is a pointer to the match's own list, not a copy, so an arena must not outlive the match.
  arena.platforms = &map_.platforms;
  return arena;
}

void Match::StepSkills() {
  // What falls due now, in the order it was cast.
  std::vector<Pending> due;
  // Deeds that are due are taken out of the list before the first one runs, so pending_ is not
  // being altered while their effects play out.
  std::erase_if(pending_, [&](const Pending& pending) {
    if (pending.due > now_ + 1e-9) return false;
    due.push_back(pending);
    return true;
  });
  for (const Pending& pending : due) Carry(pending.owner, pending.deed);
  // Built after the due deeds, and then fixed for the whole step. A fighter killed by one touch
  // therefore still stands in it for the next, which is why Apply looks at alive itself.
  Arena arena = ArenaNow();
  std::vector<Touch> touches = projectiles_.Step(static_cast<float>(MatchRules::kStep), arena);
  std::vector<Mend> mends;
  auras_.Step(now_, arena, touches, mends);
  // Harm comes before healing: whoever falls in this step is not saved by a mend from the same
  // step.
  for (const Touch& touch : touches) Apply(touch);
  for (const Mend& mend : mends) {
    Fighter* fighter = FindMutable(mend.actor);
    if (!fighter || !fighter->alive || fighter->hp >= fighter->loadout.hp) continue;
    fighter->hp = Heal(fighter->hp, mend.amount, fighter->loadout.hp);
    fighter->dirty = true;
  }
  // A turret is cleared by its time alone; one that has used all its shots stands until then.
  for (Fighter& fighter : fighters_)
    if (fighter.turret && now_ > fighter.turret->until) fighter.turret.reset();
}

void Match::StepFighters() {
  for (Fighter& fighter : fighters_) {
    if (!fighter.alive) {
      // The respawned fighter is left alone for the rest of this pass and gets its checks in the
      // next step.
      if (now_ >= fighter.respawn_at && !Ended()) Respawn(fighter);
      continue;
    }
    // Off the map: pushed off by the last one who hit it lately, else a fall.
    if (fighter.feet.y < map_.fall_y && !fighter.awaiting_ground) {
      // Hit at 20 s and falling at 24.5 s, the fighter counts as pushed off; at 25.5 s it simply
      // fell. A pusher of 0 finds nobody and also makes it a fall.
      Fighter* pusher = now_ - fighter.pushed_at <= kPushMemory ? FindMutable(fighter.pusher) : nullptr;
      Kill(fighter, pusher, pusher ? kPushedOff : kFell);
      continue;
    }
    // Compares with the step before, so the mark and the pilot's new motion are set once when
    // boosts begin or end, not in each step.
    bool boosted = now_ < fighter.speed_until || now_ < fighter.jump_until;
    if (boosted != fighter.boosted) {
      fighter.boosted = boosted;
      fighter.dirty = true;
      if (fighter.pilot) fighter.pilot->SetMotion(SpeedOf(fighter), JumpOf(fighter));
    }
    if (fighter.jump_locked && now_ >= fighter.jump_locked_until) {
      fighter.jump_locked = false;
      // The end of a jump lock is itself news: it goes out once as a pickup code, which
      // FlushStatus then clears.
      fighter.pickup_code = kJumpLockEnds;
      fighter.dirty = true;
    }
  }
}

void Match::StepProps() {
  for (Prop& prop : props_) {
    bool box = IsBox(prop.type);
    if (!prop.live) {
      if (now_ < prop.back_at) continue;
      prop.live = true;
      prop.hp = 1;
      // A pickup comes back as the next kind in turn, while a box keeps the kind the map gave it.
      if (!box) prop.type = NextPickup();
      SendPropToAll(prop, 0);
      continue;
    }
    // Boxes are not picked up; HitBox takes them away.
    if (box) continue;
    // When several fighters touch a pickup in the same step, the one with the lowest actor number
    // gets it, and the break at the bottom keeps the others from taking it too.
    for (Fighter& fighter : fighters_) {
      if (!fighter.alive) continue;
      if (!Overlaps(HeroBox(fighter.feet), prop.box)) continue;
      prop.live = false;
      prop.back_at = now_ + rules_.pickup_respawn;
      SendPropToAll(prop, 1);
      fighter.dirty = true;
      switch (prop.type) {
        case kHealPickup:
          fighter.hp = Heal(fighter.hp, static_cast<std::int32_t>(fighter.loadout.hp * rules_.heal_share),
                            fighter.loadout.hp);
          break;
        // A second pickup starts the time afresh and does not add to what is left.
        case kSpeedPickup: fighter.speed_until = now_ + rules_.boost_seconds; break;
        case kJumpPickup: fighter.jump_until = now_ + rules_.boost_seconds; break;
        case kAntiPushPickup: fighter.anti_push_until = now_ + rules_.boost_seconds; break;
        case kJumpLockPickup:
          // It locks the jump of every opponent.
          for (Fighter& other : fighters_) {
            if (!other.alive || !Opponents(fighter, other)) continue;
            other.jump_locked = true;
            other.jump_locked_until = now_ + rules_.jump_lock_seconds;
            other.pickup_code = kJumpLockPickup;
            other.dirty = true;
            if (other.pilot) other.pilot->LockJump(rules_.jump_lock_seconds);
          }
          break;
        default: break;
      }
      engine::Log::Info(kTag, "actor {} picked up item {} (type {})", fighter.actor, prop.id, prop.type);
      break;
    }
  }
}

void Match::StepFlag() {
  if (map_.death_match || map_.flags.empty()) return;
  if (!flag_.Placed()) {
    // Each client counts the lock from the flag's push: the first flag waits
    // until every player's client is in (for a while at most), so that all
    // hear it in one step and unlock it together with the server.
    if (next_flag_ == 0 && now_ + 1e-9 < rules_.first_flag_wait &&
        std::ranges::any_of(fighters_, [](const Fighter& f) { return !f.Computer() && !f.ever_inside; }))
      return;
    // The flags take their turn in the map's order and begin again after the last.
    flag_.Place(map_.flags[next_flag_++ % map_.flags.size()], now_);
    // Arrive compares this number with the one a player saw last to tell whether a flag is news to
    // it.
    ++flag_serial_;
    SendFlagToAll();
    return;
  }
  std::vector<FlagContest::Contender> living;
  for (const Fighter& fighter : fighters_)
    if (fighter.alive) living.push_back({fighter.actor, fighter.team, fighter.feet});
  std::optional<FlagContest::Change> change = flag_.Step(now_, living);
  if (!change) return;
  switch (change->kind) {
    case FlagContest::Change::Kind::Started: SendFlagProgress(change->actor, 1); break;
    case FlagContest::Change::Kind::BrokenOff: SendFlagProgress(change->actor, 2); break;
    case FlagContest::Change::Kind::Captured: {
      Fighter* capturer = FindMutable(change->actor);
      // The count goes up before the push, so that the message already carries the new total.
      if (capturer) ++capturer->flags;
      SendFlagProgress(change->actor, 3);
      engine::Log::Info(kTag, "actor {} took the flag", change->actor);
      break;
    }
  }
}

void Match::CheckEnd() {
  // The margin is the one SecondsLeft uses, so the match ends in the very step where the time left
  // reads 0.
  bool over = now_ + 1e-9 >= static_cast<double>(rules_.seconds);
  std::int32_t target = map_.death_match ? rules_.kills_to_win : rules_.flags_to_win;
  for (const auto& [team, score] : TeamScores()) over |= score >= target;
  if (over) End();
}

void Match::End() {
  // The result is made and reported once; later calls change nothing.
  if (Ended()) return;
  MatchOutcome outcome;
  outcome.seconds_left = SecondsLeft();
  outcome.ranked = rules_.ranked;
  std::map<std::int32_t, std::int32_t> scores = TeamScores();
  std::int32_t best = 0;
  for (const auto& [team, score] : scores) best = std::max(best, score);
  std::size_t leaders = 0;
  for (const auto& [team, score] : scores) leaders += score == best ? 1 : 0;
  // A tie on the score is broken by kills; a tie on both is a draw.
  std::map<std::int32_t, std::int32_t> kills;
  // In a death match these are the scores themselves, so a tie there cannot be broken and is a
  // draw.
  for (const Fighter& fighter : fighters_) kills[fighter.team] += fighter.kills;
  // Starting at -1 lets leaders without a single kill match the best as well. Only teams level on
  // the top score are looked at.
  std::int32_t best_kills = -1;
  for (const auto& [team, score] : scores)
    if (score == best) best_kills = std::max(best_kills, kills[team]);
  // With two teams on 2 flags each, kills of 9 and 7 leave the first as sole winner; 9 and 9 make
  // both winners, which is the draw below.
  std::set<std::int32_t> winners;
  for (const auto& [team, score] : scores)
    if (score == best && (leaders == 1 || kills[team] == best_kills)) winners.insert(team);
  bool draw = winners.size() > 1;
  // The best player: flags count three kills, deaths a third of one.
  auto merit = [](const Fighter& f) { return f.flags * 3.0 + f.kills - f.deaths / 3.0; };
  std::vector<const Fighter*> ranking;
  for (const Fighter& fighter : fighters_) ranking.push_back(&fighter);
  // One flag, 4 kills and 3 deaths are worth 3 + 4 - 1 = 6. Fighters of equal merit keep the order
  // of their actor numbers, so the same match gives the same ranking.
  std::stable_sort(ranking.begin(), ranking.end(),
                   [&](const Fighter* a, const Fighter* b) { return merit(*a) > merit(*b); });
  for (const Fighter& fighter : fighters_) {
    Standing standing;
    standing.actor = fighter.actor;
    standing.entrant = fighter.entrant;
    standing.kills = fighter.kills;
    standing.deaths = fighter.deaths;
    standing.flags = fighter.flags;
    standing.top = static_cast<std::uint8_t>(std::ranges::find(ranking, &fighter) - ranking.begin() + 1);
    standing.mvp = ranking.front() == &fighter;
    // A win is 2, a draw 1 and a loss 0. In a draw only the teams tied at the top get the 1.
    standing.outcome = winners.contains(fighter.team) ? (draw ? 1 : 2) : 0;
    outcome.standings.push_back(std::move(standing));
  }
  outcome_ = std::move(outcome);
  projectiles_.Clear();
  auras_.Clear();
  pending_.clear();
  engine::Log::Info(kTag, "the match ended with {} s left", outcome_->seconds_left);
  // The callback comes last, when the outcome is stored and nothing is left in flight, so it finds
  // the match in its final state.
  if (on_end_) on_end_(*outcome_);
}

// ---- Messages ----

PlayerGameInfo Match::InfoNow(const Fighter& fighter) const {
  // Only place and flags are brought up to date. HP stays the full bar set at the start, which is
  // why Arrive sends the real hit points afterwards.
  PlayerGameInfo info = fighter.info;
  info.Position = ToWire(fighter.feet);
  info.NumFlag = static_cast<std::uint8_t>(std::min(255, fighter.flags));
  return info;
}

void Match::SendPlayers(std::int32_t to, const std::vector<const Fighter*>& listed) {
  GameProtocol::GameServerOperations::JoinResponse push;
  // The number is that of the receiver, not of a listed player.
  push.ActorNr = to;
  std::vector<PlayerGameInfo> infos;
  for (const Fighter* fighter : listed) infos.push_back(InfoNow(*fighter));
  push.PlayerGameInfoes = std::move(infos);
  push.TotalTimePlay = SecondsLeft();
  outbox_.Push(to, push);
}

void Match::SendFlag(std::int32_t to) {
  Fighter* fighter = FindMutable(to);
  if (!flag_.Placed() || !fighter) return;
  GAM25_Push push;
  push.Position = ToWire(flag_.Where());
  push.Radius = static_cast<std::int32_t>(std::lround(flag_.Radius()));
  outbox_.Push(to, push);
  // Noted for those who are actually sent the flag; a player who is away keeps the old number and
  // gets the flag from Arrive on its return.
  fighter->flag_serial_seen = flag_serial_;
}

void Match::SendFlagToAll() {
  for (const Fighter& fighter : fighters_)
    if (fighter.inside) SendFlag(fighter.actor);
}

void Match::SendFlagProgress(std::int32_t actor, std::uint8_t state) {
  const Fighter* fighter = Find(actor);
  if (!fighter) return;
  GAM26_Push push;
  push.ActorNr = actor;
  push.CharacterType = fighter->entrant.hero;
  push.Nickname = fighter->entrant.nickname;
  push.TotalFlag = fighter->flags;
  // Times go out in milliseconds: 1.5 s held is sent as 1500.
  push.TimeInCircleFlag = static_cast<std::int64_t>(flag_.Held(now_) * 1000);
  push.TotalTime = static_cast<std::int64_t>(rules_.capture_seconds * 1000);
  push.State = state;
  PushToAll(push);
}

void Match::SendProps(std::int32_t to, const std::vector<const Prop*>& props, bool with_gone) {
  std::vector<ItemData> items;
  for (const Prop* prop : props)
    if (prop->live || with_gone) items.push_back(ItemOf(*prop, prop->live ? 0 : 1));
  // With nothing to tell, no empty list is sent.
  if (items.empty()) return;
  GAM24_Push push;
  push.ItemDatas = std::move(items);
  outbox_.Event(to, wire::EventData{kItemsEvent, push.ToDictionary()});
}

void Match::SendPropToAll(const Prop& prop, std::uint8_t state) {
  GAM24_Push push;
  push.ItemDatas = std::vector<ItemData>{ItemOf(prop, state)};
  EventToAll(wire::EventData{kItemsEvent, push.ToDictionary()});
}

void Match::FlushStatus() {
  std::vector<PlayerUpdate> records;
  for (Fighter& fighter : fighters_) {
    if (!fighter.dirty) continue;
    // Cleared even when the record is skipped below, so a dead fighter does not come up again in
    // each step.
    fighter.dirty = false;
    if (!fighter.alive && !fighter.death_owed) continue;  // the dead are left out
    // A status acts only on change: a repeat needs another code between.
    if (fighter.status != kStatusNone && fighter.status == fighter.last_status_sent) {
      PlayerUpdate between;
      between.CharacterID = fighter.actor;
      between.RemainHp = static_cast<std::int16_t>(std::max(0, fighter.hp));
      between.Speed = SpeedOf(fighter);
      between.Jump = JumpOf(fighter);
      records.push_back(between);
    }
    PlayerUpdate record;
    record.CharacterID = fighter.actor;
    record.RemainHp = static_cast<std::int16_t>(std::clamp(fighter.hp, 0, 32767));
    record.PickupItemTypes = fighter.pickup_code;
    record.CharacterStatus = fighter.status;
    record.TimeEffect = fighter.time_effect;
    record.StatusByCharType = fighter.status_kind;
    record.Speed = SpeedOf(fighter);
    record.Jump = JumpOf(fighter);
    record.Direction = ToWire(fighter.force_direction);
    record.Force = fighter.force;
    records.push_back(record);
    // Plain records count as well. After a stun and then an ordinary hit this holds no status, so
    // a further stun needs no record in between; two stuns in a row do.
    fighter.last_status_sent = fighter.status;
    // Status, force and pickup code are events that go out once and are wiped here. Hit points,
    // speed and jump are sent as they stand each time.
    fighter.status = kStatusNone;
    fighter.status_kind = kNoEffect;
    fighter.time_effect = 0;
    fighter.force = 0;
    fighter.pickup_code = 0;
    fighter.death_owed = false;
  }
  if (records.empty()) return;
  GAM20_Push push;
  push.Players = std::move(records);
  EventToAll(wire::EventData{kStatusEvent, push.ToDictionary()});
}

// Sends hit points and motion to one player and clears nothing, so events still waiting for
// FlushStatus reach everyone later.
void Match::SendStatusOf(std::int32_t to, const std::vector<const Fighter*>& listed) {
  std::vector<PlayerUpdate> records;
  for (const Fighter* fighter : listed) {
    PlayerUpdate record;
    record.CharacterID = fighter->actor;
    record.RemainHp = static_cast<std::int16_t>(std::clamp(fighter->hp, 0, 32767));
    record.StatusByCharType = kNoEffect;
    record.Speed = SpeedOf(*fighter);
    record.Jump = JumpOf(*fighter);
    records.push_back(record);
  }
  if (records.empty()) return;
  GAM20_Push push;
  push.Players = std::move(records);
  outbox_.Event(to, wire::EventData{kStatusEvent, push.ToDictionary()});
}

void Match::Chat(std::int32_t actor, const std::string& text) {
  const Fighter* fighter = Find(actor);
  // Being inside or alive is not asked of the sender. The text goes to all who are inside, the
  // sender included.
  if (!fighter || text.empty()) return;
  GameProtocol::MSG::MSG0_Push push;
  push.Message = text;
  push.Type = 0;
  push.Nickname = fighter->entrant.nickname;
  push.UserId = actor;  // the match's chat names its sender by actor number
  PushToAll(push);
}

// Computer players are not marked as inside by Arrive, so nothing is sent to them.
void Match::PushToAll(const GameProtocol::Protocol::PushBase& push) {
  for (const Fighter& fighter : fighters_)
    if (fighter.inside) outbox_.Push(fighter.actor, push);
}

// The actor in except is passed over, as for the sender of a relayed snapshot. Actors start at 1,
// so 0 would leave out nobody.
void Match::EventToAll(const wire::EventData& event, std::int32_t except) {
  for (const Fighter& fighter : fighters_)
    if (fighter.inside && fighter.actor != except) outbox_.Event(fighter.actor, event);
}

}  // namespace server::match
