/*
 * Poses the replica for the rocket: the prepare puts on the looping aiming stance, and the release
 * adds the launch pose over the base replay.
 */
#include "match/heroes/jinx/jinx_replay.h"

#include "framework/data/string_define.h"
#include "match/character/anim_ctrl.h"
#include "match/heroes/common/cast_timeline.h"

namespace Ravok::Controller {

using Animation = StringDefine::Animation;

void JinxReplay::DoActionPrepareSkillB() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(Animation::IDLE2, true);
  _skillAiming = true;  // until a snapshot says otherwise
}

void JinxReplay::DoActionSkillB() {
  OtherPlayerCtrl::DoActionSkillB();
  if (MyAnim) MyAnim->AddStableAnimation(Animation::TRACK_ULTI, false, true);
  // The step runs 0.7 s later, so it tests MyAnim again.
  Cast({{.at = kSkillBRecovery, .act = [this] {
           if (MyAnim) MyAnim->PlayNewStableAnimation(Animation::IDLE, true);
         }}});
}

}  // namespace Ravok::Controller
