#pragma once
// Mei as the local player. Skill A freezes her in a block of ice for 4 s:
// no control works and, offline, no damage reaches her. Skill B is aimed
// with a mark on the ground where the icicles will fall; the release casts
// and gives the controls back at once.
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class MeiController : public HeroController {
 public:
  explicit MeiController(engine::Node& body);

  void DoSkillA() override;
  void DoSkillB() override;

  bool Frozen() const { return block_.Active(); }
  static const std::array<SkillAimRow, 2>& AimRows();
  static const StanceRow& Block();

 protected:
  BasePools* MarkPool() const override;

 private:
  TimedStance block_;
};

}  // namespace Ravok::Controller
