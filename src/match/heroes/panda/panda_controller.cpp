/*
 * Turns Panda's buttons into a hook thrown on a timeline and a bomb thrown at once. Presses and
 * releases go through the shared aim, which works from AimRows; the hook's steps then run from
 * Cast, while the bomb resets the attack and hands the controls back within the same call.
 */
#include "match/heroes/panda/panda_controller.h"

#include "framework/data/string_define.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/panda/panda_bullet.h"
#include "match/heroes/panda/panda_pools.h"

namespace Ravok::Controller {

const std::array<SkillAimRow, 2>& PandaController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark_key = EnumDefine::ObjectName::MARK_SKILL_A,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false},
      SkillAimRow::Unaimed(ACTION::SKILL2),
  };
  return rows;
}

PandaController::PandaController(engine::Node& body) : HeroController(body, AimRows()) {}

BasePools* PandaController::MarkPool() const { return PandaPools::Instance(); }

void PandaController::OnStartPressSkill(SKILL skill) {
  aim_.Press(skill);
  // Skill B has no stick aim, so the press itself points him the way he faces.
  if (skill == SKILL::SKILL_B) SetAimDirection(Facing());
}

void PandaController::OnActionSkill(SKILL skill) {
  // Set before the release, so that whatever Release runs finds the flag already up.
  _aimingSkill = true;
  aim_.Release(skill);
}

void PandaController::DoSkillA() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(kThrow, false, kHold);
  // Both times count from the cast: the throw at 0.32 s, the controls back at 0.32 + 1.3 = 1.62 s.
  // The step reads the arm's place and _directSkill when it runs, not when the skill is cast.
  Cast({{.at = kThrowAt,
         .act =
             [this] {
               if (MyGuns && MyAnim)
                 MyGuns->DoSkillA(MyAnim->GunTipPoint(PandaBullet::kAnchorBone), _directSkill, *MyAnim);
             }},
        HandBackAt(kThrowAt + kHookRecovery)});
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void PandaController::DoSkillB() {
  if (MyAnim) MyAnim->AddStableAnimation(kBombThrow, true, true);
  if (MyGuns) MyGuns->DoSkillB(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), Facing());
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
  ResetAttack();
  EnableController(true);
}

}  // namespace Ravok::Controller
