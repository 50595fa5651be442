/*
 * Runs her shot and skill A as timed steps: the controls go off, a CastTimeline routine fires
 * through the gun, and a hand-back turns the controls on again. Skill B starts no routine, because
 * the orb field times its own end. The routines are given life_, the scene object and the
 * ControlsLocked test along with their steps.
 */
#include "match/heroes/zuzez/zuzez_controller.h"

#include <cmath>

#include "framework/data/string_define.h"
#include "match/heroes/common/area_query.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/zuzez/zuzez_gun.h"
#include "match/heroes/zuzez/zuzez_pools.h"
#include "match/world/collision_events.h"

namespace Ravok::Controller {

const std::array<SkillAimRow, 2>& ZuzezController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark = MarkKind::None,
                  .limits_buttons = false,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false,
                  .turns_pivot = false},
      SkillAimRow{.mark = MarkKind::None,
                  .limits_buttons = false,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .turns_pivot = false},
  };
  return rows;
}

ZuzezController::ZuzezController(engine::Node& body) : HeroController(body, AimRows()) {}

BasePools* ZuzezController::MarkPool() const { return ZuzezPools::Instance(); }

// Skill B has no direction to choose, so its press takes the facing as the aim; the other skill
// raises the aiming flags instead.
void ZuzezController::OnStartPressSkill(SKILL skill) {
  aim_.Press(skill);
  if (skill == SKILL::SKILL_B)
    SetAimDirection(Facing());
  else
    SetAiming();
}

void ZuzezController::DoShoot() {
  EnableController(false);
  ZuzezGun::Draw draw = ZuzezGun::DrawShot();
  engine::Vec2 aim = AimDirection();
  float length = std::hypot(aim.x, aim.y);
  // An aim of (3, 4) has length 5 and becomes (0.6, 0.8). A zero aim would divide by zero, so the
  // facing stands in.
  cacheDirectFire = length > 0 ? engine::Vec2{aim.x / length, aim.y / length} : Facing();
  if (MyAnim) MyAnim->AddStableAnimation(draw.animation, false, true);
  if (!HasSceneObject()) return;
  StartRoutine(CastTimeline::Play(
      {{.at = draw.delay,
        .act =
            [this, quick = draw.quick, direction = cacheDirectFire] {
              // The direction was copied into the step, so a later change to cacheDirectFire does
              // not turn this shot.
              if (MyGuns)
                MyGuns->NormalAttack(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), direction,
                                     quick);
              if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::NORMAL_ATTACK);
            },
        .hand_back = [this] { EnableController(true); }}},
      {.life = life_, .object = &SceneObject(), .locked = [this] { return ControlsLocked(); }}));
}

void ZuzezController::HurtEnemiesAround() const {
  // Outside offline mode the controller deals no blast damage itself.
  if (!_offlineMode) return;
  AreaQuery{.center = Transform().WorldPosition(),
            .radius = kBlastRadius,
            .mask = kEnemyMask,
            .tag = StringDefine::TAG::ENEMY}
      .ForEachRelay([](CollisionEvents& relay) { relay.TakeDame(kBlastDamage); });
}

void ZuzezController::DoSkillA() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::TRACK_ULTI, false);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
  if (HasSceneObject()) {
    // Both times count from the start of the cast: the blast comes at 0.75 s and the end at 0.75 +
    // 0.5 = 1.25 s.
    StartRoutine(CastTimeline::Play(
        {{.at = kBlastAt,
          .act =
              [this] {
                // The base skill is held back to this step, so that the blast and its offline
                // damage fall together.
                MyPlayerCtrl::DoSkillA();
                HurtEnemiesAround();
              }},
         {.at = kBlastAt + kCastRecovery,
          .act = [this] { ResetAttack(); },
          .hand_back = [this] { EnableController(true); }}},
        {.life = life_, .object = &SceneObject(), .locked = [this] { return ControlsLocked(); }}));
  }
  EnableController(false);
}

void ZuzezController::DoSkillB() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::TRACK_ULTI, false);
  // The base skill is not called here: the field is made directly on her own object, and the
  // returned pointer is not needed.
  if (HasSceneObject()) ZuzezGun::SpreadOrbs(SceneObject(), StringDefine::LAYER::BULLET_PLAYER);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

}  // namespace Ravok::Controller
