/*
 * Gives a hero's helper its body, its lifetime and its shots. The constructor finds the skeleton,
 * pivot and target in the pooled object; Attach then lends it the owner's gun, without which Fire
 * refuses. Live starts a routine on the owner that steps the companion each frame and removes it
 * when its time is up. The roster keeps weak references beside this, so neither it nor the waiting
 * routine keeps a companion alive.
 */
#include "match/heroes/common/companion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/skeleton_view.h"
#include "engine/scene/clock.h"
#include "engine/scene/world_pose.h"
#include "match/world/base_guns.h"
#include "match/world/entities_mgr.h"

namespace Ravok::Controller {
namespace {

TarvicHive::Model::Vector ToWire(engine::Vec2 vector) { return {vector.x, vector.y, 0}; }

}  // namespace

Companion::Companion(engine::Node& object, BasePools& pool) : BaseCtrl(object), pool_(&pool) {
  // An object with fewer children leaves the later handles empty. PointFire, Facing and Face each
  // have a fallback for that.
  if (object.ChildCount() == 0) return;
  engine::Node& root = object.Child(0);
  skeleton_root_ = &root;
  engine::Node* target = nullptr;
  if (root.ChildCount() > 0) {
    aim_pivot_ = &root.Child(0);
    if (aim_pivot_->ChildCount() > 0) target = &aim_pivot_->Child(0);
  }
  if (auto* skeleton = root.GetComponent<engine::SkeletonView>())
    anim_ = target ? std::make_unique<AnimCtrl>(*skeleton, *target) : std::make_unique<AnimCtrl>(*skeleton);
}

Companion::~Companion() = default;

void Companion::Attach(engine::Node& owner, BaseGuns& gun, std::weak_ptr<const void> owner_life) {
  owner_ = &owner;
  gun_ = &gun;
  owner_life_ = std::move(owner_life);
}

engine::RoutineId Companion::Live(BaseCharacters& owner, const std::shared_ptr<Companion>& companion,
                                  double seconds, Step step) {
  return owner.StartRoutine(Feed(companion, seconds, std::move(step)));
}

engine::Routine Companion::Feed(std::weak_ptr<Companion> companion, double seconds, Step step) {
  double elapsed = 0;
  float frame = 0;  // the first step comes at once, in no frame of its own
  for (;;) {
    // The lock lasts for one pass only: it keeps the companion alive through its step or its
    // removal, and is dropped before the wait so that the routine does not prolong its life.
    std::shared_ptr<Companion> self = companion.lock();
    if (!self || self->Gone()) co_return;
    elapsed += frame;
    // Time is tested before the step. With `seconds` 0.05 and frames of 0.02, steps run at 0, 0.02
    // and 0.04, and the pass at 0.06 removes it without one. A lifetime of 0 gives no step at all.
    if (elapsed >= seconds) {
      self->Remove();
      co_return;
    }
    if (step) step(*self, frame);
    self.reset();
    co_await engine::NextFrame{};
    frame = engine::Clock::Current().DeltaTime();
  }
}

bool Companion::Fire(engine::Vec2 direction) {
  // `gun_` is a plain pointer that cannot show that its gun is gone, so the owner's token must be
  // tested before it is used.
  if (!gun_ || owner_life_.expired() || !owner_ || Gone()) return false;
  float length = std::hypot(direction.x, direction.y);
  // Written as a negated test so that NaN is refused along with zero; an infinite length is
  // refused too. A direction of (3, 4) has length 5 and fires along (0.6, 0.8).
  if (!(length > 0) || !std::isfinite(length)) return false;
  gun_->NormalAttack(PointFire(), {direction.x / length, direction.y / length});
  return true;
}

void Companion::Remove() {
  if (IsDestroyed()) return;
  if (EntitiesMgr* world = EntitiesMgr::Instance()) world->RemoveEntity(*this);
  if (!IsDestroyed()) Destroy();  // not in a world: destroyed here
}

engine::Vec2 Companion::PointFire() const {
  if (anim_ && anim_->Skeletion()) return anim_->GunTipPoint();
  return HasSceneObject() ? SceneObject().WorldPosition() : engine::Vec2{};
}

engine::Vec2 Companion::Facing() const {
  return skeleton_root_ ? engine::WorldRight(*skeleton_root_) : engine::Vec2{1, 0};
}

void Companion::Face(engine::Vec2 facing) {
  if (skeleton_root_ && (facing.x != 0 || facing.y != 0)) engine::SetWorldRight(*skeleton_root_, facing);
}

CharactersRequest Companion::ShotSnapshot(STATE state, ACTION action, engine::Vec2 position,
                                          engine::Vec2 direction, engine::Vec2 fire_point) {
  CharactersRequest snapshot;
  snapshot.State = static_cast<uint8_t>(state);
  snapshot.Action = static_cast<uint8_t>(action);
  snapshot.Position = ToWire(position);
  snapshot.Direction = ToWire(direction);
  snapshot.FirePoint = ToWire(fire_point);
  return snapshot;
}

// Only the state and action are compared, so any snapshot with that pair counts as a companion's
// shot, whatever its positions hold.
bool Companion::Intercepts(const CharactersRequest& snapshot, STATE state, ACTION action) {
  return snapshot.State == static_cast<uint8_t>(state) && snapshot.Action == static_cast<uint8_t>(action);
}

void Companion::OnDestroyed() {
  // The animator was built on the skeleton inside this object, so it goes before the object
  // returns to the pool for another user.
  anim_.reset();
  if (pool_ && HasSceneObject()) pool_->TakeOffToPool(SceneObject());
}

void CompanionRoster::Add(const std::shared_ptr<Companion>& companion) {
  DropGone();
  if (companion) made_.push_back(companion);
}

Companion* CompanionRoster::NewestLive() {
  DropGone();
  // DropGone has just removed the expired entries, so this lock finds a companion. The returned
  // pointer does not own it and should not be kept across frames.
  return made_.empty() ? nullptr : made_.back().lock().get();
}

std::vector<Companion*> CompanionRoster::Live() {
  DropGone();
  std::vector<Companion*> live;
  for (const auto& made : made_) live.push_back(made.lock().get());
  return live;
}

void CompanionRoster::DropGone() {
  std::erase_if(made_, [](const std::weak_ptr<Companion>& made) {
    auto companion = made.lock();
    return !companion || companion->Gone();
  });
}

}  // namespace Ravok::Controller
