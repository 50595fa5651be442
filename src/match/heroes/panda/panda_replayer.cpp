/*
 * Replays Panda's two skills on a replica, using the controller's clip names and throw time so
 * that both screens keep step.
 */
#include "match/heroes/panda/panda_replayer.h"

#include "framework/data/string_define.h"
#include "match/heroes/panda/panda_controller.h"

namespace Ravok::Controller {

void PandaReplayer::DoActionSkillA() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(PandaController::kThrow, false, PandaController::kHold);
  _skillAiming = true;
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
  // The second wait starts inside the first, so idle comes at 0.32 + 1 = 1.32 s. Pointers and
  // direction are read when each wait ends, not when the action arrives.
  CallAfter(PandaController::kThrowAt, [this] {
    if (MyGuns && MyAnim) MyGuns->DoSkillA(MyAnim->GunTipPoint(), _directSkill, *MyAnim);
    CallAfter(kIdleAfter, [this] {
      if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::IDLE, true);
    });
  });
}

void PandaReplayer::DoActionSkillB() {
  if (MyAnim) MyAnim->AddStableAnimation(PandaController::kBombThrow, true, true);
  if (MyGuns) MyGuns->DoSkillB(MyAnim ? MyAnim->GunTipPoint() : Transform().WorldPosition(), Facing());
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

}  // namespace Ravok::Controller
