#pragma once
// A hero's companion: a second skeleton taken from the hero's pool that
// stands by its owner for a while and fires the owner's gun (a shadow
// clone, a turret). It is an entity of the world, not a character. Its
// template's child 0 is the skeleton, whose child 0 is the aim pivot, whose
// child 0 is the target the aim bone follows.
//
// The routine that makes a companion feeds it once a frame for its
// lifetime and then removes it (Live), so every companion keeps to its
// own routine even when its owner has made a newer one meanwhile. Its
// shots are the owner's: the owner's gun, bullets, layer and record, from
// the companion's own gun tip. On the caster's screen each shot is also
// told to the peers as an extra snapshot (ShotSnapshot); a peer's replayer
// intercepts that snapshot before it can move the replica (Intercepts) and
// hands it to the newest companion still alive (CompanionRoster).
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "match/character/anim_ctrl.h"
#include "match/character/base_characters.h"
#include "match/world/base_ctrl.h"
#include "match/world/base_pools.h"

namespace Ravok::Controller {

class BaseGuns;

class Companion : public BaseCtrl {
 public:
  using STATE = BaseCharacters::STATE;
  using ACTION = BaseCharacters::ACTION;
  // What the owner's routine does with its companion once a frame.
  using Step = std::function<void(Companion& companion, float seconds)>;

  Companion(engine::Node& object, BasePools& pool);
  ~Companion() override;

  // What kind of companion it is, in a word ("shadow", "turret").
  virtual std::string_view Kind() const { return "companion"; }

  // The owner: its body, its gun and the token that lives as long as it
  // does (the gun is the owner's, so it is used only while that lives).
  void Attach(engine::Node& owner, BaseGuns& gun, std::weak_ptr<const void> owner_life);

  // Feeds `companion` once a frame on `owner`'s routine host, the first
  // time at once, until `seconds` have passed; then removes it. Ends
  // early, without a step, once the companion is gone.
  static engine::RoutineId Live(BaseCharacters& owner, const std::shared_ptr<Companion>& companion,
                                double seconds, Step step);

  // The owner's normal shot from the companion's gun tip along `direction`
  // made unit. False (no shot) once the owner or its gun is gone, or for a
  // zero direction.
  bool Fire(engine::Vec2 direction);
  // Out of the world, once; the destruction hook hands the object back.
  void Remove();
  bool Gone() const { return IsDestroyed() || !HasSceneObject(); }

  engine::Node* SkeletonRoot() const { return skeleton_root_.Get(); }
  engine::Node* AimPivot() const { return aim_pivot_.Get(); }
  AnimCtrl* Anim() const { return anim_.get(); }
  engine::Node* Owner() const { return owner_.Get(); }
  // The gun tip; the companion's position when it has no skeleton.
  engine::Vec2 PointFire() const;
  // The skeleton root's right axis.
  engine::Vec2 Facing() const;
  void Face(engine::Vec2 facing);

  // The extra snapshot that tells peers of a companion's shot: the given
  // state and action, the companion's position, the direction as aimed
  // (not made unit) and its gun tip; everything else at its default.
  static CharactersRequest ShotSnapshot(STATE state, ACTION action, engine::Vec2 position,
                                        engine::Vec2 direction, engine::Vec2 fire_point);
  // Whether a peer's snapshot is such a companion's shot.
  static bool Intercepts(const CharactersRequest& snapshot, STATE state, ACTION action);

 protected:
  void OnDestroyed() override;

 private:
  static engine::Routine Feed(std::weak_ptr<Companion> companion, double seconds, Step step);

  engine::Handle<BasePools> pool_;
  engine::Handle<engine::Node> skeleton_root_, aim_pivot_;
  std::unique_ptr<AnimCtrl> anim_;
  engine::Handle<engine::Node> owner_;
  BaseGuns* gun_ = nullptr;
  std::weak_ptr<const void> owner_life_;
};

// The companions one hero has made, oldest first; the gone ones drop out.
class CompanionRoster {
 public:
  void Add(const std::shared_ptr<Companion>& companion);
  // The newest one still alive, or none.
  Companion* NewestLive();
  // Every one still alive, oldest first.
  std::vector<Companion*> Live();

 private:
  void DropGone();
  std::vector<std::weak_ptr<Companion>> made_;
};

}  // namespace Ravok::Controller
