/*
 * Casts both skills in the same order: the base cast, then the shared pose and sound in AfterCast,
 * and last the step that ends the cast. Skill A ends within the same call through OnCancelSkill,
 * while skill B queues its ending for kSkillBHold seconds later.
 */
#include "match/heroes/zido/zido_controller.h"

#include "framework/data/string_define.h"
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

ZidoController::ZidoController(engine::Node& body) : HeroController(body, AimRows()) {}

BasePools* ZidoController::MarkPool() const { return ZidoPools::Instance(); }

void ZidoController::AfterCast(EnumDefine::CHARACTER_SOUND sound) {
  // The pose and the sound are checked apart, so a missing one stops neither the other nor the
  // cast.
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
  Cast({{.at = kSkillBHold,
         .act =
             [this] {
               DisableMarkSkill();
               AttackDone();
             },
         .hand_back = [this] { EnableController(true); }}});
}

}  // namespace Ravok::Controller
