#pragma once
// Junkrat as the local player. Either skill stick leaves only its own
// button on. Skill A winds up ("skill_02") and throws six grenades 0.5 s
// after the release, from wherever he stands then, and the controls come
// back with them. Skill B previews a lob while aimed, though the turret
// always stands one unit ahead of him: he sets it up ("skill_03") and the
// controls come back 1 s after the release, as the turret stands. Each of
// its shots goes to the other players at once as a turret snapshot.
#include "match/heroes/common/companion.h"
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class JunkratController : public HeroController {
 public:
  static constexpr double kThrowSeconds = 0.5;  // skill A's grenades leave
  static constexpr double kSetUpSeconds = 1;    // skill B's turret stands
  static constexpr float kPreviewPeak = 3;
  static constexpr std::string_view kThrow = "skill_02", kSetUp = "skill_03";
  // The turret: a tick every 0.5 s, twenty of them; it looks 10 units about
  // itself for the enemy nearest the hero (and within 10 of him), aims 0.5
  // over its feet, and offline deals an enemy tagged "Enemy" 15 a tick
  // besides its shell.
  static constexpr double kTickSeconds = 0.5;
  static constexpr int kTicks = 20;
  static constexpr float kTurretReach = 10, kAimRise = 0.5f, kTurretDamage = 15;

  explicit JunkratController(engine::Node& body) : HeroController(body, AimRows()) {}

  void OnActionSkill(SKILL skill) override;
  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();
  std::vector<Companion*> Companions() override { return turrets_.Live(); }

 private:
  BasePools* MarkPool() const override;
  // Stands the turret up at the set-up's end and runs its ticks on the
  // pool, so it ends with the match, not with the hero.
  void SetUpTurret();

  CompanionRoster turrets_;
};

}  // namespace Ravok::Controller
