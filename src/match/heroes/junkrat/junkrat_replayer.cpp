/*
 * Replays the casts on a peer's screen with the local player's clips and times. The turret here
 * never looks for a target: it is set up and removed by a timeline on the pool, and fires only
 * when UpdateEntity is given a turret snapshot. The roster links the two, as the set-up adds to it
 * and the snapshot asks it for the newest turret.
 */
#include "match/heroes/junkrat/junkrat_replayer.h"

#include "match/character/anim_ctrl.h"
#include "match/heroes/junkrat/junkrat_cannon.h"
#include "match/heroes/junkrat/junkrat_controller.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/heroes/junkrat/junkrat_pools.h"
#include "match/world/player_sound_ctrl.h"

namespace Ravok::Controller {

using Sound = EnumDefine::CHARACTER_SOUND;

// The cast holds because only JunkratCannon objects are added to this roster; with none standing,
// null comes through it unchanged.
JunkratCannon* JunkratReplayer::Turret() { return static_cast<JunkratCannon*>(turrets_.NewestLive()); }

void JunkratReplayer::UpdateEntity(const CharactersRequest& snapshot) {
  // Turret shots are taken out first, as the base class would apply them to the replica itself.
  if (!JunkratCannon::Intercepts(snapshot)) {
    OtherPlayerCtrl::UpdateEntity(snapshot);
    return;
  }
  // A shot that comes before the first set-up's 1 s is over, or after the last turret has gone,
  // finds none and is dropped.
  if (JunkratCannon* turret = Turret())
    turret->CannonAttack({snapshot.Direction.X, snapshot.Direction.Y},
                         {snapshot.FirePoint.X, snapshot.FirePoint.Y});
}

void JunkratReplayer::DoActionSkillA() {
  if (MyAnim) MyAnim->AddStableAnimation(JunkratController::kThrow, false, true);
  if (MySound) MySound->PlayOneShot(Sound::SKILL_A);
  Cast({{.at = JunkratController::kThrowSeconds, .act = [this] {
           // Read at the throw, so the grenades leave from where the replica has got to by then.
           if (MyGuns) MyGuns->DoSkillA(Transform().WorldPosition(), Facing());
         }}});
}

void JunkratReplayer::DoActionSkillB() {
  if (MyAnim) MyAnim->AddStableAnimation(JunkratController::kSetUp, false, true);
  Cast({{.at = JunkratController::kSetUpSeconds, .act = [this] {
           if (MySound) MySound->PlayOneShot(Sound::SKILL_B);
         }}});
  // The turret's own time runs on the pool, so that it goes back there even
  // when the replica goes first.
  JunkratPools* pool = JunkratPools::Instance();
  if (!pool) return;
  // Shared by both steps and empty until the first fills it, so the removal does nothing if no
  // turret was set up.
  auto turret = std::make_shared<std::shared_ptr<JunkratCannon>>();
  std::weak_ptr<const void> replica = Life();
  CastTimeline::Run(*pool,
                    {{.at = JunkratController::kSetUpSeconds,
                      .act =
                          [this, replica, turret] {
                            auto* gun = dynamic_cast<const JunkratGun*>(MyGuns.get());
                            JunkratPools* pool = JunkratPools::Instance();
                            // The pool's timeline can outlive the replica, so its expiry is tested
                            // before any member is read.
                            if (replica.expired() || !HasSceneObject() || !gun || !pool) return;
                            engine::Node* object = pool->GetObject(EnumDefine::ObjectName::BULLET_SKILL_B);
                            if (!object) return;
                            object->SetWorldPosition(Transform().WorldPosition() + Facing());
                            *turret = std::make_shared<JunkratCannon>(*object, *pool, *gun);
                            turrets_.Add(*turret);
                          }},
                     {.at = JunkratController::kSetUpSeconds + kTurretSeconds,
                      .act =
                          [turret] {
                            // Only its own: a newer one stays up and takes the shots.
                            if (*turret) (*turret)->Remove();
                            // Lets go of this timeline's hold on the turret once it has been
                            // removed.
                            turret->reset();
                          }}},
                    {.life = turret, .object = pool->NodeHandle(), .locked = {}});
}

}  // namespace Ravok::Controller
