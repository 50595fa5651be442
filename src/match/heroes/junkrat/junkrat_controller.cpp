/*
 * Runs the local player's two casts as timed steps that start at the release. The grenades are
 * thrown by a step of the hero's own cast. The turret needs two timelines: the hero's, which hands
 * back the controls, and one on the pool, which sets the turret up, ticks it and removes it. Since
 * the second can outlast the hero, its steps check that he is still there before they touch him.
 */
#include "match/heroes/junkrat/junkrat_controller.h"

#include <memory>

#include "framework/data/string_define.h"
#include "match/character/anim_ctrl.h"
#include "match/heroes/common/area_query.h"
#include "match/heroes/junkrat/junkrat_cannon.h"
#include "match/heroes/junkrat/junkrat_gun.h"
#include "match/heroes/junkrat/junkrat_pools.h"
#include "match/world/collision_events.h"
#include "match/world/player_sound_ctrl.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;
using Sound = EnumDefine::CHARACTER_SOUND;

const std::array<SkillAimRow, 2>& JunkratController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark = MarkKind::None,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false,
                  .turns_pivot = false,
                  .drag_sets_direction = false},  // the grenades go both ways
      SkillAimRow{.mark = MarkKind::ArcPreview,
                  .mark_key = Key::MARK_SKILL_B,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .press_turns_pivot = true,
                  .arc_peak = kPreviewPeak},
  };
  return rows;
}

BasePools* JunkratController::MarkPool() const { return JunkratPools::Instance(); }

void JunkratController::OnActionSkill(SKILL skill) {
  // Skill A's row takes no direction from the drag, so his facing is stored as the skill's
  // direction before the release goes on.
  if (skill == SKILL::SKILL_A) _directSkill = Facing();
  aim_.Release(skill);
}

void JunkratController::DoSkillA() {
  _aimingSkill = true;
  if (MyAnim) MyAnim->AddStableAnimation(kThrow, false, true);
  if (MySound) MySound->PlayOneShot(Sound::SKILL_A);
  Cast({{.at = kThrowSeconds,
         .act =
             [this] {
               // Place and facing are read when this step runs, 0.5 s after the release, so the
               // grenades follow any move made during the wind-up.
               if (MyGuns) MyGuns->DoSkillA(Transform().WorldPosition(), Facing());
               ResetAttack();
             },
         .hand_back = [this] { EnableController(true); }}});
}

void JunkratController::DoSkillB() {
  _aimingSkill = true;
  if (MyAnim) MyAnim->AddStableAnimation(kSetUp, false, true);
  Cast({{.at = kSetUpSeconds,
         .act =
             [this] {
               if (MySound) MySound->PlayOneShot(Sound::SKILL_B);
               ResetAttack();
             },
         .hand_back = [this] { EnableController(true); }}});
  // The turret has its own timeline because it must go on long after this cast has handed the
  // controls back.
  SetUpTurret();
}

void JunkratController::SetUpTurret() {
  JunkratPools* pool = JunkratPools::Instance();
  if (!pool) return;
  // All the steps share this outer pointer. It holds no turret until the set-up step fills it, so
  // if that step gives up, each tick finds it empty and returns.
  auto turret = std::make_shared<std::shared_ptr<JunkratCannon>>();  // up from the set-up's end
  // The steps capture a bare `this`, which is valid only while this has not expired.
  std::weak_ptr<const void> hero = Life();
  std::vector<CastTimeline::Step> steps;
  steps.push_back({.at = kSetUpSeconds, .act = [this, hero, turret] {
                     auto* gun = dynamic_cast<const JunkratGun*>(MyGuns.get());
                     JunkratPools* pool = JunkratPools::Instance();
                     // The expiry test must stay first: the tests after it read members of the
                     // hero.
                     if (hero.expired() || !HasSceneObject() || !gun || !pool) return;
                     engine::Node* object = pool->GetObject(EnumDefine::ObjectName::BULLET_SKILL_B);
                     if (!object) return;  // no turret, no ticks
                     object->SetWorldPosition(Transform().WorldPosition() + Facing());
                     *turret = std::make_shared<JunkratCannon>(*object, *pool, *gun);
                     turrets_.Add(*turret);
                   }});
  // Tick 1 comes at 1 + 0.5 = 1.5 s and tick 20 at 1 + 10 = 11 s after the release, so the turret
  // stands for 10 s.
  for (int tick = 1; tick <= kTicks; ++tick)
    steps.push_back(
        {.at = kSetUpSeconds + kTickSeconds * tick, .act = [this, hero, turret, last = tick == kTicks] {
           if (!*turret) return;
           JunkratCannon& cannon = **turret;
           // With the hero gone the turret holds its fire, but the step still goes on to the
           // removal below.
           if (!hero.expired() && HasSceneObject() && cannon.HasSceneObject()) {
             engine::Vec2 at = cannon.Transform().WorldPosition();
             auto found = AreaQuery{.center = at, .radius = kTurretReach, .mask = kEnemyMask}.Find();
             // Both ranges must hold. With the hero at x 0 and the turret at x 1, an enemy at x
             // 10.5 is 9.5 from the turret but 10.5 from the hero, so it is passed over.
             if (const AreaQuery::Found* target =
                     AreaQuery::Nearest(found, Transform().WorldPosition(), kTurretReach)) {
               engine::Vec2 aim =
                   target->body->WorldPosition() + engine::Vec2{0, kAimRise} - cannon.GetPositionCannon();
               cannon.CannonAttack(aim);
               if (!OfflineMode()) SendExtraSnapshot(cannon.Shot(Transform().WorldPosition(), aim));
               if (OfflineMode() && target->body->Tag() == StringDefine::TAG::ENEMY && target->relay)
                 target->relay->TakeDame(kTurretDamage);
             }
           }
           // This stands outside the hero test so that the last tick removes the turret whether or
           // not he is still there.
           if (!last) return;
           cannon.Remove();  // back to the pool, once
           turret->reset();
         }});
  // The shared pointer, not the hero, is given as the timeline's life, so his end does not stop
  // the ticks that lead to the removal.
  CastTimeline::Run(*pool, std::move(steps), {.life = turret, .object = pool->NodeHandle(), .locked = {}});
}

}  // namespace Ravok::Controller
