#pragma once
// Genji as the local player. Neither skill shows a mark or limits the
// buttons; pressing a stick sends its prepare action. Skill A is a stance:
// for 2 s he may only move, takes no offline damage and strikes his pose
// four times. Skill B calls a shadow clone for 10 s that throws a star with
// each of his, aimed at the nearest enemy within 10 units when there is
// one; each clone star is also sent to the peers as a snapshot of its own.
#include "match/heroes/common/companion.h"
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class GenjiShadow;

class GenjiController : public HeroController {
 public:
  static constexpr int kStancePoses = 4;

  explicit GenjiController(engine::Node& body);

  void PrepareSkillA() override;
  void DoShoot() override;
  void DoSkillA() override;
  void DoSkillB() override;

  // The newest shadow still alive, or none.
  GenjiShadow* Shadow();
  std::vector<Companion*> Companions() override { return _shadowGenji.Live(); }
  static const std::array<SkillAimRow, 2>& AimRows();
  static const StanceRow& Stance();

 protected:
  BasePools* MarkPool() const override;

 private:
  // Where a shadow throws: at the nearest enemy, else along his aim.
  engine::Vec2 ShadowAim(const GenjiShadow& shadow) const;

  TimedStance stance_;
  CompanionRoster _shadowGenji;
};

}  // namespace Ravok::Controller
