/*
 * Each action adds its pose first, when there is an animator, and then starts the shot or the
 * timed ward step.
 */
#include "match/heroes/caitlyn/caitlyn_replayer.h"

#include "match/heroes/caitlyn/caitlyn_pools.h"
#include "match/heroes/common/cast_timeline.h"

namespace Ravok::Controller {

void CaitlynReplayer::DoActionPrepareSkillA() {
  if (MyAnim) MyAnim->AddStableAnimation(CaitlynCast::kChargeA, false, CaitlynCast::kHoldA);
}

void CaitlynReplayer::DoActionSkillA() {
  if (MyAnim) MyAnim->AddStableAnimation(CaitlynCast::kShotA, false, true);
  OtherPlayerCtrl::DoActionSkillA();
}

void CaitlynReplayer::DoActionSkillB() {
  if (MyAnim) MyAnim->AddStableAnimation(CaitlynCast::kCallB, false, true);
  // The step reads position and facing when it runs, so a replica that moves during the delay sets
  // the ward from its new place.
  Cast({{.at = CaitlynCast::kWardDelay, .act = [this] {
           if (MyGuns) MyGuns->DoSkillB(Transform().WorldPosition(), Facing());
         }}});
}

}  // namespace Ravok::Controller
