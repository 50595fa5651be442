#pragma once
// Lucian as the local player. Skill A dives him into water for 4 s: he can
// only move, and he is on the layer "Water", which shots pass through.
// Skill B fires three waves of six shots in a star about him, half a
// second apart, each from where he is by then; meanwhile he can only move.
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class LucianController : public HeroController {
 public:
  static constexpr double kWaveGap = 0.5;

  explicit LucianController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override;
  void OnActionSkill(SKILL skill) override;
  void DoSkillA() override;
  void DoSkillB() override;

  bool Diving() const { return dive_.Active(); }
  int LayerAfterDive() const { return dive_.LayerToRestore(); }
  static const std::array<SkillAimRow, 2>& AimRows();
  static const StanceRow& Dive();

 protected:
  BasePools* MarkPool() const override;

 private:
  TimedStance dive_;
};

}  // namespace Ravok::Controller
