#pragma once
// Dva as the local player. Skill A is a flight of 5 s: only the fly stick
// works, it carries her freely at five times her speed, and while it is let
// go she sinks. Skill B is aimed with a mark on the ground where three
// missiles will fall; the controls stay limited to it from the press until
// 1.1 s after the call, while she calls them in.
#include "match/heroes/common/hero_controller.h"

namespace Ravok::Controller {

class DvaController : public HeroController {
 public:
  static constexpr float kFlySpeedFactor = 5;
  static constexpr float kGravity = 3;  // the hero's own, off the stick and after the flight
  static constexpr double kCallSeconds = 1.1;

  // Hands the pad its fly input.
  explicit DvaController(engine::Node& body);

  void OnStartPressSkill(SKILL skill) override;
  void DoSkillA() override;
  void DoSkillB() override;

  // The fly stick: `direction` is its raw vector. It does nothing while a
  // stun, bind or death holds her.
  void OnDVAFly(engine::Vec2 direction);
  void OnStopFly();

  bool Flying() const { return flight_.Active(); }
  static const std::array<SkillAimRow, 2>& AimRows();
  static const StanceRow& Flight();

 protected:
  BasePools* MarkPool() const override;

 private:
  TimedStance flight_;
};

}  // namespace Ravok::Controller
