/*
 * Replays each skill through the base replica first, then lays the hit pose over it if there is an
 * animation part.
 */
#include "match/heroes/zido/zido_replayer.h"

#include "framework/data/string_define.h"

namespace Ravok::Controller {

void ZidoReplayer::DoActionSkillA() {
  OtherPlayerCtrl::DoActionSkillA();
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::TRACK2_HIT, false, true);
}

void ZidoReplayer::DoActionSkillB() {
  OtherPlayerCtrl::DoActionSkillB();
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::TRACK2_HIT, false, true);
}

}  // namespace Ravok::Controller
