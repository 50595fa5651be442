/*
 * Repeats Mei's skills on a replica when their actions arrive, with its own stance row and the
 * gun's normal skill B.
 */
#include "match/heroes/mei/mei_replayer.h"

#include "match/heroes/mei/mei_controller.h"

namespace Ravok::Controller {

const StanceRow& MeiReplayer::Block() {
  // The pose is taken from the controller's row, so a change of clips there shows here too; the
  // seconds and the end pose are set apart.
  static const StanceRow block{
      .seconds = 5, .pose = MeiController::Block().pose, .end_pose = StanceEndPose::BaseIdle};
  return block;
}

MeiReplayer::MeiReplayer(engine::Node& body) : HeroReplayer(body), block_(*this, *this, Block()) {}

void MeiReplayer::DoActionSkillA() {
  block_.Begin();
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
}

void MeiReplayer::DoActionSkillB() {
  // Along the caster's own aim, as the snapshot carries it.
  if (MyGuns) MyGuns->DoSkillB(Transform().WorldPosition(), _directSkill);
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_B);
}

}  // namespace Ravok::Controller
