#pragma once
// Zido as the local player. A skill stick shows the skill's range arrow
// from the aim pivot and leaves only that skill's button on; releasing it
// casts along the stick, cancelling gives every button back. Skill A hands
// the controls back at once; skill B keeps them limited until 0.5 s after
// the release, while the charge glows.
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class ZidoController : public HeroController {
 public:
  // Skill B's controls come back this long after the release, seconds.
  static constexpr double kSkillBHold = 0.5;

  explicit ZidoController(engine::Node& body);

  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 private:
  // The cast's shared steps: the gun's attack has run; the overlay, and
  // the skill's sound once more (one voice, so it starts again).
  void AfterCast(EnumDefine::CHARACTER_SOUND sound);

  BasePools* MarkPool() const override;
};

}  // namespace Ravok::Controller
