#pragma once
// Caitlyn as the local player. Pressing a skill stick leaves only that
// skill's button on and delays her next normal shot. Skill A shows the
// rocket's range arrow and her wind-up; the rocket leaves on the release
// and the controls come back 0.3 s later. Skill B ignores the stick: she
// calls the ward, and 0.5 s later it is set down one step ahead of her
// along her facing and the controls come back.
#include <functional>
#include "match/heroes/caitlyn/caitlyn_pools.h"

#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class CaitlynController : public HeroController {
 public:
  explicit CaitlynController(engine::Node& body) : HeroController(body, AimRows()) {}

  void PrepareSkillA() override;
  void DoSkillA() override;
  void DoSkillB() override;

  static const std::array<SkillAimRow, 2>& AimRows();

 protected:
  BasePools* MarkPool() const override { return CaitlynPools::Instance(); }

 private:
  // `act` `seconds` after the cast, on her own routines; then the controls
  // back, unless a stun, bind or death holds.
  void ThenHandBack(double seconds, std::function<void()> act);
};

}  // namespace Ravok::Controller
