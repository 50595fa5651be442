#pragma once
// Genji as the local player. Neither skill shows a mark or limits the
// buttons; pressing a stick sends its prepare action. Skill A is a stance:
// for 2 s he may only move, takes no offline damage and strikes his pose
// four times. Skill B calls a shadow clone for 10 s that throws a star with
// each of his, aimed at the nearest enemy within 10 units when there is
// one; each clone star is also sent to the peers as a snapshot of its own.
#include <memory>

#include "match/character/my_player_ctrl.h"
#include "match/heroes/common/companion.h"
#include "match/heroes/common/skill_aim.h"

namespace Ravok::Controller {

class GenjiShadow;

class GenjiController : public MyPlayerCtrl, private SkillAimHost {
 public:
  static constexpr double kStanceSeconds = 2;
  static constexpr int kStancePoses = 4;

  explicit GenjiController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override { aim_.Press(skill); }
  void OnDragSkill(SKILL skill, engine::Vec2 direction) override { aim_.Drag(skill, direction); }
  void OnActionSkill(SKILL skill) override { aim_.Release(skill); }
  void OnCancelSkill() override { aim_.Cancel(); }
  void DisableMarkSkill() override { aim_.DisableMark(); }
  void PrepareSkillA() override;
  void DoShoot() override;
  void DoSkillA() override;
  void DoSkillB() override;

  bool Protected() const { return _isProtected; }
  // The newest shadow still alive, or none.
  GenjiShadow* Shadow();
  static const std::array<SkillAimRow, 2>& AimRows();

 private:
  // Where a shadow throws: at the nearest enemy, else along his aim.
  engine::Vec2 ShadowAim(const GenjiShadow& shadow) const;

  engine::Vec2 HeroFacing() const override { return BaseCharacters::Facing(); }
  engine::Node* HeroAimPivot() const override { return DirectionFire.Get(); }
  float SkillRange(SKILL /*skill*/) const override { return 0; }
  BasePools* MarkPool() const override { return nullptr; }
  void LimitButtons(SKILL /*skill*/) override {}
  void HandBackControls() override;
  void ResetShotClock() override {}
  void SetAiming() override { _isAiming = true; }
  void FaceRight(bool right) override { UpdateRotation({right ? 1.0f : -1.0f, 0}); }
  void SetSkillDirection(engine::Vec2 direction) override { _directSkill = direction; }
  void SetAction(ACTION action) override { MyAction = action; }

  SkillAim aim_;
  CompanionRoster _shadowGenji;
  std::shared_ptr<const void> life_ = std::make_shared<int>(0);
};

}  // namespace Ravok::Controller
