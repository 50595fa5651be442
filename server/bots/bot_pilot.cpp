#include "server/bots/bot_pilot.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace server::bots {
namespace {

using Ravok::Controller::CharactersRequest;

// The client's state and action codes.
constexpr std::uint8_t kStateNone = 0, kStateIdle = 1, kStateMove = 2, kStateStun = 5, kStateBind = 6;
constexpr std::uint8_t kShoot = 1, kSkillA = 3, kPrepareSkillA = 6, kTurretShot = 9, kPetSkill = 10;
constexpr std::uint8_t kStateShadow = 7;

constexpr float kChest = 0.9f;            // height of the aim pivot over the feet
constexpr float kGunLength = 0.6f;        // from the pivot to the gun tip
constexpr float kDefaultRange = 10;       // a gun record without a range
constexpr double kAimHold = 0.2;          // seconds the gun stays raised after a shot
constexpr float kQuickestTrigger = 0.2f;  // seconds: a gun without an interval still waits for the thumb
constexpr double kReplanEvery = 0.5;      // seconds between route searches
constexpr float kArrived = 0.05f;         // units: close enough to a point on foot
constexpr float kLongestLeap = 4.0f;      // seconds: a leap still going is given up
constexpr float kDeadY = -15;             // where the dead are kept
constexpr float kLargestPush = 1000;      // a push beyond this is a fault, not a hit
constexpr double kLongestLock = 30;       // seconds
constexpr double kLongestStep = 1;        // seconds of dt taken in one call
constexpr std::uint8_t kPetBook = 3, kPetPhoenix = 4;
// The companions, as the client's: the clone trails half a second behind;
// the turret stands a unit ahead a second after the cast, looks for a
// target twenty times half a second apart within 10 units of itself and of
// its hero, and aims half a unit over the target's feet from its pivot.
constexpr double kCloneLag = 0.5, kCloneSeconds = 10;
constexpr double kTurretDelay = 1, kTurretTick = 0.5;
constexpr int kTurretTicks = 20;
constexpr float kTurretReach = 10, kTurretPivot = 0.62f, kTargetLift = 0.5f;

bool Finite(engine::Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

engine::Vec2 Normalised(engine::Vec2 v, engine::Vec2 fallback) {
  float length = v.Length();
  return length > 1e-4f && std::isfinite(length) ? v / length : fallback;
}

// The heroes whose skill press shows a pose to the others before the cast.
bool ShowsSkillPose(std::uint8_t hero) { return hero == 1 || hero == 3 || hero == 5 || hero == 6; }

TarvicHive::Model::Vector Wire(engine::Vec2 v) { return {v.x, v.y, 0}; }

}  // namespace

BotPilot::BotPilot(const server::match::MapGeometry& map, const GameProtocol::GAM::PlayerGameInfo& info,
                   std::uint64_t seed)
    : platforms_(std::make_shared<const std::vector<server::match::Platform>>(map.platforms)),
      fall_y_(map.fall_y),
      info_(info),
      random_(seed),
      temper_(BotTemper::Draw(random_)),
      body_(platforms_.get()) {
  auto positive = [](float value) { return std::isfinite(value) && value > 0 ? value : 0.0f; };
  motion_ = {positive(info.MoveSpeed), positive(info.JumpForce), std::clamp(info.JumpCount, 0, 5)};
  // A figure that is no number counts as none: no range, no interval, no cooldown.
  for (auto* bullet : {&info_.GunProperties.NormalBullet, &info_.GunProperties.SkillABullet,
                       &info_.GunProperties.SkillBBullet}) {
    bullet->Distance = positive(bullet->Distance);
    bullet->TimeRate = positive(bullet->TimeRate);
  }
  info_.Pet.TimeCoutDown = positive(info_.Pet.TimeCoutDown);
  body_.SetJump(motion_.jump_force, motion_.jump_count);
  graph_ = PlatformGraph::For(*platforms_, fall_y_, motion_);
  // Allies on the flag stand apart: left, middle or right of it by actor number.
  int place = ((info.ActorNbr % 3) + 3) % 3 - 1;
  flag_offset_ = static_cast<float>(place) * 0.5f + random_.Range(-0.1f, 0.1f);
  // Skills and the pet are not ready at once: a human looks around first.
  skill_ready_at_[0] = random_.Range(1.0f, 1.0f + temper_.skill_wait * 2);
  skill_ready_at_[1] = random_.Range(2.0f, 2.0f + temper_.skill_wait * 2);
  pet_ready_at_ = random_.Range(3.0f, 8.0f);
  Place({info.Position.X, info.Position.Y});
}

engine::Vec2 BotPilot::Feet() const { return body_.Feet(); }

void BotPilot::Place(engine::Vec2 feet) {
  if (!Finite(feet)) return;
  dead_ = false;
  fresh_ = true;
  body_.Place(feet);
  pacer_.Reset();
  moving_from_ = clock_ + temper_.start_delay;
  locked_until_ = bound_until_ = jump_locked_until_ = 0;
  body_.SetJumpLocked(false);
  leap_.reset();
  control_.reset();
  next_leap_.reset();
  route_from_ = -1;
  replan_at_ = 0;
  casting_ = -1;
  deferred_ = 0;
  target_.reset();
  phoenix_at_.reset();
  busy_until_ = rooted_until_ = charge_until_ = 0;
  trail_.clear();
}

void BotPilot::Push(engine::Vec2 impulse) {
  if (dead_ || !Finite(impulse)) return;
  if (impulse.Length() > kLargestPush) impulse = Normalised(impulse, {}) * kLargestPush;
  body_.Push(impulse);
  leap_.reset();  // thrown off its course: it finds a new one once it stands again
  control_.reset();
  next_leap_.reset();
}

void BotPilot::SetMotion(float move_speed, float jump_force) {
  if (!std::isfinite(move_speed) || !std::isfinite(jump_force)) return;
  Motion wanted{std::max(move_speed, 0.0f), std::max(jump_force, 0.0f), motion_.jump_count};
  if (wanted == motion_) return;
  motion_ = wanted;
  body_.SetJump(motion_.jump_force, motion_.jump_count);
  graph_stale_ = true;
}

void BotPilot::Lock(double seconds) {
  if (dead_ || !std::isfinite(seconds) || seconds <= 0) return;
  locked_until_ = std::max(locked_until_, clock_ + std::min(seconds, kLongestLock));
  casting_ = -1;  // a stun cancels a held skill
  deferred_ = 0;
  leap_.reset();
  control_.reset();
  next_leap_.reset();
}

void BotPilot::LockJump(double seconds) {
  if (dead_ || !std::isfinite(seconds) || seconds <= 0) return;
  jump_locked_until_ = std::max(jump_locked_until_, clock_ + std::min(seconds, kLongestLock));
  body_.SetJumpLocked(true);
}

void BotPilot::Bind(double seconds) {
  if (dead_ || !std::isfinite(seconds) || seconds <= 0) return;
  bound_until_ = std::max(bound_until_, clock_ + std::min(seconds, kLongestLock));
  casting_ = -1;  // a bind cancels a held skill too
  leap_.reset();
  control_.reset();
  next_leap_.reset();
}

void BotPilot::Kill() {
  if (dead_) return;
  dead_ = true;
  deferred_ = 0;
  leap_.reset();
  control_.reset();
  next_leap_.reset();
  casting_ = -1;
  target_.reset();
  // A phoenix is called from the grave, a little after the fall.
  if (info_.Pet.PetId == kPetPhoenix && clock_ >= pet_ready_at_)
    phoenix_at_ = clock_ + random_.Range(0.8f, 2.0f);
}

float BotPilot::Speed() const { return motion_.move_speed; }

std::vector<CharactersRequest> BotPilot::Step(double dt, const Surroundings& around) {
  std::vector<CharactersRequest> sent;
  if (!std::isfinite(dt) || dt <= 0) return sent;
  carry_ += std::min(dt, kLongestStep);
  while (carry_ >= BotBody::kStep - 1e-9) {
    carry_ -= BotBody::kStep;
    Tick(around, sent);
  }
  return sent;
}

void BotPilot::Tick(const Surroundings& around, std::vector<CharactersRequest>& sent) {
  clock_ += BotBody::kStep;
  ++steps_;
  if (dead_) {
    TickDead(sent);
    return;
  }
  if (graph_stale_) {
    graph_ = PlatformGraph::For(*platforms_, fall_y_, motion_);
    graph_stale_ = false;
    next_leap_.reset();
    replan_at_ = 0;
  }
  Sense(around);
  body_.SetJumpLocked(clock_ < jump_locked_until_);
  bool locked = clock_ < locked_until_;
  bool awake = !locked && pacer_.SentSinceReset() >= 2 && clock_ >= moving_from_;
  std::uint8_t action = 0;
  float walk = 0;
  if (awake) {
    // An action that met a jump goes out now; what the fight would choose waits a step.
    action = deferred_ != 0 ? std::exchange(deferred_, 0) : Fight();
    // A held skill keeps the hero where it is, unless it is already in the air; so does a bind.
    bool bound = clock_ < bound_until_ || clock_ < rooted_until_;
    if ((casting_ < 0 || leap_) && !bound) walk = Navigate(around, target_.has_value());
  }
  BotBody::Deed deed = body_.Step(walk);
  if (leap_) {
    leap_time_ += BotBody::kStep;
    if (!body_.OnGround()) leap_airborne_ = true;
    std::optional<int> on =
        body_.OnGround() ? graph_->SurfaceOn(body_.Support(), body_.Feet().x) : std::nullopt;
    bool landed = on && (leap_airborne_ || *on != leap_->from) && leap_time_ > BotBody::kStep;
    if (landed || leap_time_ > kLongestLeap) {
      leap_.reset();
      control_.reset();
      replan_at_ = 0;
    }
  }
  if (deed != BotBody::Deed::None) {
    // One action a snapshot: a shot or skill that meets a jump waits for the next step.
    if (action != 0) deferred_ = action;
    action = static_cast<std::uint8_t>(deed);
  }
  if (walk != 0) {
    input_speed_ = walk > 0 ? Speed() : -Speed();
    if (!(clock_ < aiming_until_) && casting_ < 0) facing_ = walk > 0 ? 1.0f : -1.0f;
  }
  CharactersRequest snapshot = Snapshot(action, walk);
  fresh_ = false;
  bool aiming = clock_ < aiming_until_;
  pacer_.Step(steps_ * 20, snapshot, aiming, sent);
  // The companions' snapshots go out at once, beside the paced ones.
  trail_.emplace_back(clock_, body_.Feet());
  while (trail_.size() > 1 && trail_[1].first <= clock_ - kCloneLag) trail_.pop_front();
  if (action == kShoot && clock_ < clone_until_) CloneShot(sent);
  TurretTick(sent);
}

void BotPilot::Release(const SkillHabit& habit) {
  busy_until_ = std::max(busy_until_, clock_ + habit.busy);
  if (habit.rooted) rooted_until_ = std::max(rooted_until_, clock_ + habit.busy);
  if (habit.charges) charge_until_ = clock_ + habit.busy;
  if (habit.extra == SkillHabit::Extra::Clone) clone_until_ = clock_ + kCloneSeconds;
  if (habit.extra == SkillHabit::Extra::Turret)
    turret_ = Turret{clock_ + kTurretDelay, facing_, {}, 0, kTurretTicks};
}

void BotPilot::CloneShot(std::vector<CharactersRequest>& sent) const {
  engine::Vec2 clone = trail_.front().second;
  engine::Vec2 pivot = clone + engine::Vec2{0, kChest};
  engine::Vec2 toward = target_ ? target_->feet + engine::Vec2{0, kChest} - pivot : aim_;
  CharactersRequest shadow;
  shadow.State = kStateShadow;
  shadow.Action = kShoot;
  shadow.Position = Wire(clone);
  shadow.Direction = Wire(toward);
  shadow.FirePoint = Wire(pivot + Normalised(toward, {facing_, 0}) * kGunLength);
  sent.push_back(shadow);
}

void BotPilot::TurretTick(std::vector<CharactersRequest>& sent) {
  if (!turret_ || clock_ < turret_->up_at) return;
  if (turret_->ticks_left == kTurretTicks && turret_->next_tick == 0) {
    turret_->place = body_.Feet() + engine::Vec2{turret_->facing, 0};
    turret_->next_tick = clock_ + kTurretTick;
    return;
  }
  if (clock_ < turret_->next_tick) return;
  turret_->next_tick += kTurretTick;
  engine::Vec2 place = turret_->place;
  if (--turret_->ticks_left <= 0) turret_.reset();
  const Seen* nearest = nullptr;
  for (const Seen& opponent : opponents_) {
    if ((opponent.feet - place).Length() > kTurretReach ||
        (opponent.feet - body_.Feet()).Length() > kTurretReach)
      continue;
    if (!nearest || (opponent.feet - body_.Feet()).Length() < (nearest->feet - body_.Feet()).Length())
      nearest = &opponent;
  }
  if (!nearest) return;
  engine::Vec2 pivot = place + engine::Vec2{0, kTurretPivot};
  CharactersRequest shot;
  shot.Action = kTurretShot;
  shot.Position = Wire(body_.Feet());
  shot.Direction = Wire(nearest->feet + engine::Vec2{0, kTargetLift} - pivot);
  shot.FirePoint = Wire(place);
  sent.push_back(shot);
}

void BotPilot::TickDead(std::vector<CharactersRequest>& sent) {
  if (!phoenix_at_ || clock_ < *phoenix_at_) return;
  phoenix_at_.reset();
  pet_ready_at_ = clock_ + std::max(info_.Pet.TimeCoutDown, 1.0f) + random_.Range(1.0f, 4.0f);
  CharactersRequest snapshot;
  snapshot.Action = kPetSkill;
  snapshot.Position = {body_.Feet().x, kDeadY, 0};
  snapshot.Direction = {facing_, 0, 0};
  sent.push_back(snapshot);
}

void BotPilot::Sense(const Surroundings& around) {
  opponents_.clear();
  allies_.clear();
  for (const Seen& seen : around.players) {
    if (seen.actor == info_.ActorNbr || !seen.alive || !Finite(seen.feet)) continue;
    (seen.team == info_.TeamId ? allies_ : opponents_).push_back(seen);
  }
  // The nearest opponent it can hit keeps or takes its attention.
  const float range = info_.GunProperties.NormalBullet.Distance > 0
                          ? info_.GunProperties.NormalBullet.Distance
                          : kDefaultRange;
  engine::Vec2 chest = body_.Feet() + engine::Vec2{0, kChest};
  std::optional<Seen> nearest;
  float nearest_distance = range;
  for (const Seen& opponent : opponents_) {
    engine::Vec2 their_chest = opponent.feet + engine::Vec2{0, kChest};
    float distance = (their_chest - chest).Length();
    if (distance <= nearest_distance && ClearShot(chest, their_chest)) {
      nearest = opponent;
      nearest_distance = distance;
    }
  }
  if (!nearest) {
    target_.reset();
  } else {
    if (!target_ || target_->actor != nearest->actor) target_since_ = clock_;
    target_ = nearest;
  }
}

std::uint8_t BotPilot::Fight() {
  const auto& gun = info_.GunProperties;
  engine::Vec2 chest = body_.Feet() + engine::Vec2{0, kChest};
  std::optional<engine::Vec2> toward;
  if (target_) toward = Normalised(target_->feet + engine::Vec2{0, kChest} - chest, {facing_, 0});

  engine::Vec2 offset = target_ ? target_->feet - body_.Feet() : engine::Vec2{facing_, 0};
  if (casting_ >= 0) {
    if (toward) skill_direction_ = *toward;
    aiming_until_ = clock_ + kAimHold;
    if (clock_ < release_at_) return 0;
    const auto& skill = casting_ == 0 ? gun.SkillABullet : gun.SkillBBullet;
    const SkillHabit& habit = HabitOf(info_.CharacterType, casting_);
    skill_direction_ = habit.aim == SkillHabit::Aim::AtFoe ? Spread(skill_direction_)
                                                           : AimFor(habit, offset, skill.Distance);
    aim_ = Normalised(skill_direction_, {facing_, 0});
    facing_ = skill_direction_.x < 0 ? -1.0f : 1.0f;  // as the match reads a skill's facing
    skill_ready_at_[casting_] = clock_ + skill.TimeRate + random_.Range(0.0f, temper_.skill_wait);
    std::uint8_t action = static_cast<std::uint8_t>(kSkillA + casting_);
    casting_ = -1;
    Release(habit);
    return action;
  }
  if (!toward || clock_ - target_since_ < temper_.reaction) return 0;

  // Engaged: the gun follows the opponent.
  aim_ = *toward;
  facing_ = aim_.x >= 0 ? 1.0f : -1.0f;
  aiming_until_ = clock_ + kAimHold;
  if (clock_ < busy_until_) return 0;  // a cast still holds the controls
  bool standing = body_.OnGround() && !leap_ && !body_.WindingUp();
  for (int which = 0; which < 2 && standing; ++which) {
    const auto& skill = which == 0 ? gun.SkillABullet : gun.SkillBBullet;
    float range = skill.Distance > 0 ? skill.Distance : kDefaultRange;
    if (skill.TimeRate <= 0 || clock_ < skill_ready_at_[which] ||
        !InReach(HabitOf(info_.CharacterType, which), offset, range))
      continue;
    casting_ = which;
    release_at_ = clock_ + temper_.skill_aim;
    skill_direction_ = aim_;
    return ShowsSkillPose(info_.CharacterType) ? static_cast<std::uint8_t>(kPrepareSkillA + which) : 0;
  }
  double interval = std::max(gun.NormalBullet.TimeRate, kQuickestTrigger) * (1 + temper_.trigger_slack);
  if (clock_ - last_shot_ >= interval) {
    last_shot_ = clock_;
    aim_ = Spread(aim_);
    return kShoot;
  }
  std::uint8_t pet = static_cast<std::uint8_t>(info_.Pet.PetId);
  if (pet != 0 && pet != kPetPhoenix && clock_ >= pet_ready_at_) {
    pet_ready_at_ = clock_ + std::max(info_.Pet.TimeCoutDown, 1.0f) + random_.Range(1.0f, 4.0f);
    if (pet == kPetBook && !allies_.empty()) {
      // The book carries its reader to the last ally it finds, if that one stands somewhere.
      const Seen& ally = allies_.back();
      if (graph_->SurfaceUnder(ally.feet, 0.1f)) {
        body_.Place(ally.feet + engine::Vec2{random_.Range(-0.5f, 0.5f), 0});
        leap_.reset();
        control_.reset();
        next_leap_.reset();
        replan_at_ = 0;
      }
    }
    return kPetSkill;
  }
  return 0;
}

std::optional<BotPilot::Goal> BotPilot::ChooseGoal(const Surroundings& around) {
  engine::Vec2 feet = body_.Feet();
  if (around.flag && Finite(*around.flag)) {
    engine::Vec2 flag = *around.flag;
    float radius = around.flag_radius > 0 && std::isfinite(around.flag_radius) ? around.flag_radius : 1.0f;
    auto inside = [&](engine::Vec2 at) { return (at - flag).Length() <= radius; };
    int allies_on = 0, opponents_on = 0;
    for (const Seen& ally : allies_) allies_on += inside(ally.feet) ? 1 : 0;
    for (const Seen& opponent : opponents_) opponents_on += inside(opponent.feet) ? 1 : 0;
    bool wanted = inside(feet) || opponents_on > 0 || allies_on == 0;
    if (auto surface = graph_->SurfaceUnder(flag, 0.3f); wanted && surface)
      return Goal{*surface, flag.x + flag_offset_ * radius, false};
  }
  const Seen* nearest = nullptr;
  for (const Seen& opponent : opponents_)
    if (!nearest || (opponent.feet - feet).Length() < (nearest->feet - feet).Length()) nearest = &opponent;
  if (nearest) {
    if (auto surface = graph_->SurfaceUnder(nearest->feet, 0.3f))
      return Goal{*surface, nearest->feet.x, true};
  }
  const auto& surfaces = graph_->Surfaces();
  const auto& passages = graph_->Passages();
  if (passages.empty()) return std::nullopt;
  if (wander_surface_ < 0 || wander_surface_ >= static_cast<int>(surfaces.size()) ||
      clock_ >= wander_until_) {
    // Somewhere a leap lands, so never the top of the map's frame.
    wander_surface_ = passages[random_.Index(static_cast<int>(passages.size()))].to;
    wander_until_ = clock_ + random_.Range(5.0f, 10.0f);
  }
  const Surface& wander = surfaces[wander_surface_];
  return Goal{wander_surface_, (wander.left + wander.right) / 2, false};
}

float BotPilot::Navigate(const Surroundings& around, bool fighting) {
  const float speed = Speed();
  if (leap_ && control_) return control_->Walk(body_, leap_time_, speed);
  if (!body_.OnGround()) return Recover();
  if (body_.Knocked() || speed <= 0) return 0;
  engine::Vec2 feet = body_.Feet();
  std::optional<int> here = graph_->SurfaceOn(body_.Support(), feet.x);
  if (!here) return 0;
  const Surface& surface = graph_->Surfaces()[*here];

  auto step_toward = [&](float x) {
    float gap = x - feet.x;
    if (std::abs(gap) < 1e-3f) return 0.0f;
    return std::clamp(gap / BotBody::kStep, -speed, speed);  // the last step lands on the point
  };

  std::optional<Goal> goal = ChooseGoal(around);
  if (!goal) return 0;
  if (*here != route_from_ || clock_ >= replan_at_) {
    route_from_ = *here;
    replan_at_ = clock_ + kReplanEvery;
    next_leap_.reset();
    if (auto route = graph_->Plan(*here, feet.x, goal->surface, goal->x); route && route->first)
      next_leap_ = graph_->Passages()[*route->first];
    else if (!route && goal->surface != *here)
      wander_until_ = 0;  // out of reach: look for somewhere else
  }

  // A hop now and then while fighting makes a harder target.
  if (fighting && random_.Unit() < temper_.hop_rate * BotBody::kStep) body_.PressJump();

  if (next_leap_) {
    if (fighting && goal->stand_when_fighting && target_ && clock_ >= charge_until_ &&
        (target_->feet - feet).Length() <= temper_.keep_distance)
      return 0;
    if (std::abs(next_leap_->take_off - feet.x) <= 1e-3f) {
      LeapControl control(next_leap_->leap);
      if (control.Start(body_)) {
        leap_ = next_leap_;
        control_ = control;
        leap_time_ = 0;
        leap_airborne_ = false;
        next_leap_.reset();
        return control_->Walk(body_, 0, speed);
      }
      return 0;
    }
    return step_toward(std::clamp(next_leap_->take_off, surface.left, surface.right));
  }
  if (*here != goal->surface) return 0;
  float x = goal->x;
  bool duel = fighting && goal->stand_when_fighting;  // not on the flag, which it holds
  if (duel && clock_ < sidestep_until_) {
    x = feet.x + sidestep_ * speed;  // a short dodge, still clear of the ledges
  } else if (goal->stand_when_fighting && target_ && clock_ < charge_until_) {
    x = target_->feet.x;  // ramming: right into it
  } else if (goal->stand_when_fighting && target_) {
    float gap = target_->feet.x - feet.x;
    if (std::abs(gap) <= temper_.keep_distance)
      x = feet.x;
    else
      x = target_->feet.x - std::copysign(temper_.keep_distance * 0.8f, gap);
  }
  if (duel && clock_ >= sidestep_until_ && random_.Unit() < temper_.hop_rate * BotBody::kStep) {
    sidestep_ = random_.Unit() < 0.5f ? -1.0f : 1.0f;
    sidestep_until_ = clock_ + random_.Range(0.25f, 0.6f);
  }
  x = std::clamp(x, surface.left, surface.right);
  return std::abs(x - feet.x) < kArrived ? 0 : step_toward(x);
}

float BotPilot::Recover() {
  // Thrown into the air: steer over the nearest surface below, and use a
  // jump that is left when nothing is under the feet.
  engine::Vec2 feet = body_.Feet();
  const auto& surfaces = graph_->Surfaces();
  if (auto under = graph_->SurfaceUnder(feet, 0)) {
    const Surface& surface = surfaces[*under];
    if (feet.x < surface.left) return Speed();
    if (feet.x > surface.right) return -Speed();
    return 0;
  }
  std::optional<int> best;
  float best_distance = 0;
  float reach = body_.JumpsLeft() > 0 ? 2.5f : 0.0f;
  for (int s = 0; s < static_cast<int>(surfaces.size()); ++s) {
    const Surface& surface = surfaces[s];
    if (surface.top > feet.y + reach) continue;
    float distance = feet.x < surface.left ? surface.left - feet.x : feet.x - surface.right;
    if (!best || distance < best_distance) {
      best = s;
      best_distance = distance;
    }
  }
  if (!best) return 0;
  const Surface& surface = surfaces[*best];
  if (body_.Velocity().y < 0 && feet.y < surface.top + 1.0f) body_.PressJump();
  return feet.x < surface.left ? Speed() : -Speed();
}

bool BotPilot::ClearShot(engine::Vec2 from, engine::Vec2 to) const {
  // The segment against each solid box, by the slab method.
  for (const auto& platform : *platforms_) {
    if (platform.soft) continue;
    const engine::Rect& box = platform.box;
    float enter = 0, leave = 1;
    bool blocked = true;
    for (int axis = 0; axis < 2 && blocked; ++axis) {
      float start = axis == 0 ? from.x : from.y;
      float delta = axis == 0 ? to.x - from.x : to.y - from.y;
      float low = axis == 0 ? box.x : box.y;
      float high = low + (axis == 0 ? box.width : box.height);
      if (std::abs(delta) < 1e-6f) {
        if (start < low || start > high) blocked = false;
        continue;
      }
      float t0 = (low - start) / delta, t1 = (high - start) / delta;
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
      if (enter > leave) blocked = false;
    }
    if (blocked) return false;
  }
  return true;
}

engine::Vec2 BotPilot::Spread(engine::Vec2 direction) {
  // Three draws make a bell: most shots are near, a few go wide.
  float angle = (random_.Unit() + random_.Unit() + random_.Unit() - 1.5f) * 2 * temper_.spread;
  float c = std::cos(angle), s = std::sin(angle);
  return {direction.x * c - direction.y * s, direction.x * s + direction.y * c};
}

engine::Vec2 BotPilot::GunTip(engine::Vec2 direction) const {
  return body_.Feet() + engine::Vec2{0, kChest} + direction * kGunLength;
}

CharactersRequest BotPilot::Snapshot(std::uint8_t action, float walk) const {
  CharactersRequest snapshot;
  bool locked = clock_ < locked_until_;
  if (locked) {
    snapshot.State = kStateStun;
  } else if (clock_ < bound_until_) {
    snapshot.State = kStateBind;
  } else if (fresh_) {
    snapshot.State = kStateIdle;
  } else if (walk != 0) {
    snapshot.State = kStateMove;
  } else {
    snapshot.State = body_.OnGround() ? kStateNone : kStateIdle;
  }
  snapshot.Action = action;
  snapshot.Aiming = clock_ < aiming_until_;
  snapshot.SkillAiming = casting_ >= 0 || body_.WindingUp();  // the jump wind-up holds a pose too
  snapshot.Position = Wire(body_.Feet());
  snapshot.Velocity = {input_speed_, body_.Velocity().y, 0};
  engine::Vec2 direction = snapshot.Aiming ? aim_ : engine::Vec2{facing_, 0};
  snapshot.Direction = Wire(direction);
  if (action == kShoot) snapshot.FirePoint = Wire(GunTip(direction));
  if (action == kSkillA || action == kSkillA + 1) snapshot.FirePoint = Wire(GunTip(skill_direction_));
  snapshot.DirectSkill = Wire(skill_direction_);
  return snapshot;
}

}  // namespace server::bots
