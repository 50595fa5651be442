#include "match/heroes/junkrat/junkrat_replayer.h"

#include "match/character/anim_ctrl.h"
#include "match/heroes/junkrat/junkrat_cannon.h"
#include "match/heroes/junkrat/junkrat_controller.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/heroes/junkrat/junkrat_pools.h"
#include "match/world/player_sound_ctrl.h"

namespace Ravok::Controller {

using Sound = EnumDefine::CHARACTER_SOUND;

JunkratReplayer::~JunkratReplayer() = default;

void JunkratReplayer::UpdateEntity(const CharactersRequest& snapshot) {
  if (snapshot.Action != static_cast<uint8_t>(ACTION::CANNON_SHOOT)) {
    OtherPlayerCtrl::UpdateEntity(snapshot);
    return;
  }
  if (turret_)
    turret_->CannonAttack({snapshot.Direction.X, snapshot.Direction.Y},
                          {snapshot.FirePoint.X, snapshot.FirePoint.Y});
}

void JunkratReplayer::Cast(std::vector<CastTimeline::Step> steps) {
  if (!HasSceneObject()) return;
  StartRoutine(CastTimeline::Play(std::move(steps), {.life = life_, .object = &SceneObject(), .locked = {}}));
}

void JunkratReplayer::DoActionSkillA() {
  if (MyAnim) MyAnim->AddStableAnimation(JunkratController::kThrow, false, true);
  if (MySound) MySound->PlayOneShot(Sound::SKILL_A);
  Cast({{.at = JunkratController::kThrowSeconds, .act = [this] {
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
  auto turret = std::make_shared<std::shared_ptr<JunkratCannon>>();
  std::weak_ptr<const void> replica = life_;
  CastTimeline::Run(*pool,
                    {{.at = JunkratController::kSetUpSeconds,
                      .act =
                          [this, replica, turret] {
                            auto* gun = dynamic_cast<const JunkratGun*>(MyGuns.get());
                            JunkratPools* pool = JunkratPools::Instance();
                            if (replica.expired() || !HasSceneObject() || !gun || !pool) return;
                            engine::Node* object = pool->GetObject(EnumDefine::ObjectName::BULLET_SKILL_B);
                            if (!object) return;
                            object->SetWorldPosition(Transform().WorldPosition() + Facing());
                            *turret = std::make_shared<JunkratCannon>(*object, *gun);
                            turret_ = *turret;
                          }},
                     {.at = JunkratController::kSetUpSeconds + kTurretSeconds,
                      .act =
                          [this, replica, turret] {
                            if (!*turret) return;
                            if (JunkratPools* pool = JunkratPools::Instance();
                                pool && (*turret)->HasSceneObject())
                              pool->TakeOffToPool((*turret)->SceneObject());
                            // Only its own: a newer turret may have taken its place meanwhile.
                            if (!replica.expired() && turret_ == *turret) turret_.reset();
                            turret->reset();
                          }}},
                    {.life = turret, .object = pool->NodeHandle(), .locked = {}});
}

}  // namespace Ravok::Controller
