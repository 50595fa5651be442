/*
 * Repeats the controller's poses on a replica from the same clip constants: a prepare action plays
 * just the wind-up, while a skill action runs the base action first and then replaces the wind-up
 * with the shot pose.
 */
#include "match/heroes/ezreal/ezreal_replayer.h"

#include "match/heroes/ezreal/ezreal_pools.h"

namespace Ravok::Controller {

void EzrealReplayer::DoActionPrepareSkillA() {
  if (MyAnim) MyAnim->AddStableAnimation(EzrealPoses::kChargeA, false, EzrealPoses::kHoldA);
}

void EzrealReplayer::DoActionPrepareSkillB() {
  if (MyAnim) MyAnim->AddStableAnimation(EzrealPoses::kChargeB, false, false);
}

void EzrealReplayer::DoActionSkillA() {
  OtherPlayerCtrl::DoActionSkillA();
  if (MyAnim) MyAnim->AddStableAnimation(EzrealPoses::kShotA, false, true);
}

void EzrealReplayer::DoActionSkillB() {
  OtherPlayerCtrl::DoActionSkillB();
  if (MyAnim) MyAnim->AddStableAnimation(EzrealPoses::kShotB, false, true);
}

}  // namespace Ravok::Controller
