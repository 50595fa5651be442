#include "match/heroes/zido/zido_controller.h"

#include "engine/scene/clock.h"
#include "framework/data/string_define.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/zido/zido_pools.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& ZidoController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark_key = Key::MARK_SKILL_A, .action = ACTION::SKILL1},
      SkillAimRow{.mark_key = Key::MARK_SKILL_B, .action = ACTION::SKILL2},
  };
  return rows;
}

ZidoController::ZidoController(engine::Node& body) : MyPlayerCtrl(body), aim_(*this, AimRows()) {}

float ZidoController::SkillRange(SKILL skill) const {
  if (!MyGuns) return 0;
  return skill == SKILL::SKILL_A ? MyGuns->DistanceSkillA() : MyGuns->DistanceSkillB();
}

BasePools* ZidoController::MarkPool() const { return ZidoPools::Instance(); }

void ZidoController::LimitButtons(SKILL skill) {
  EnableController(skill == SKILL::SKILL_A ? BUTTON::SKILL_A : BUTTON::SKILL_B);
}

void ZidoController::HandBackControls() {
  EnableController(true);  // left alone while stunned, bound or dead
  AttackDone();
}

void ZidoController::ResetShotClock() {
  _timePointFire = static_cast<float>(engine::Clock::Current().Time());
}

void ZidoController::AfterCast(EnumDefine::CHARACTER_SOUND sound) {
  if (MyAnim) MyAnim->AddStableAnimation(StringDefine::Animation::TRACK2_HIT, false, true);
  if (MySound) MySound->PlayOneShot(sound);
}

void ZidoController::DoSkillA() {
  MyPlayerCtrl::DoSkillA();
  AfterCast(EnumDefine::CHARACTER_SOUND::SKILL_A);
  OnCancelSkill();
}

void ZidoController::DoSkillB() {
  MyPlayerCtrl::DoSkillB();
  AfterCast(EnumDefine::CHARACTER_SOUND::SKILL_B);
  if (!HasSceneObject()) return;
  StartRoutine(CastTimeline::Play(
      {{.at = kSkillBHold,
        .act =
            [this] {
              DisableMarkSkill();
              AttackDone();
            },
        .hand_back = [this] { EnableController(true); }}},
      {.life = life_, .object = &SceneObject(), .locked = [this] { return PlayerHasLock() || IsDead(); }}));
}

}  // namespace Ravok::Controller
