#include "match/heroes/dva/dva_controller.h"

#include "engine/scene/clock.h"
#include "match/heroes/common/cast_timeline.h"
#include "match/heroes/dva/dva_pools.h"
#include "match/hud/input_player_ctrl.h"

namespace Ravok::Controller {

using Key = EnumDefine::ObjectName;

const std::array<SkillAimRow, 2>& DvaController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow::Unaimed(ACTION::SKILL1),
      SkillAimRow{.mark = MarkKind::GroundPoint,
                  .mark_key = Key::MARK_SKILL_B,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .turns_pivot = false},
  };
  return rows;
}

const StanceRow& DvaController::Flight() {
  // "fly_02" lasts 5/18 s, so its 18 rounds fill the flight.
  static const StanceRow flight{
      .seconds = 5,
      .controls = StanceControls::OnlyButton,
      .button = BUTTON::FLY,
      .holds_button = true,
      .pose = {.kind = StancePose::Kind::Repeated, .clip = "fly_02", .repeats = 18}};
  return flight;
}

DvaController::DvaController(engine::Node& body)
    : HeroController(body, AimRows()), flight_(*this, *this, Flight()) {
  std::weak_ptr<bool> alive = alive_;
  if (InputPlayerCtrl* pad = InputPlayerCtrl::Instance())
    pad->SetFlyEvent(
        [this, alive](engine::Vec2 direction) {
          if (alive.lock() && HasSceneObject()) OnDVAFly(direction);
        },
        [this, alive] {
          if (alive.lock() && HasSceneObject()) OnStopFly();
        });
}

BasePools* DvaController::MarkPool() const { return DvaPools::Instance(); }

void DvaController::OnStartPressSkill(SKILL skill) {
  aim_.Press(skill);
  if (skill == SKILL::SKILL_B) SetAimDirection(Facing());
}

void DvaController::DoSkillA() {
  flight_.Begin([this] {
    if (MyRigid2D) MyRigid2D->SetGravityScale(kGravity);
  });
  if (MySound) MySound->PlayOneShot(EnumDefine::CHARACTER_SOUND::SKILL_A);
  if (!PlayerHasLock()) MyState = STATE::NONE;  // the idle does not replace the flight's pose
}

void DvaController::OnDVAFly(engine::Vec2 direction) {
  // The flight keeps the fly stick on every frame, a stun's and a death's
  // frames too; the stick carries her only while neither holds her.
  if (ControlsLocked()) return;
  UpdateRotation(direction);
  if (MyRigid2D) {
    MyRigid2D->SetGravityScale(0);
    MyRigid2D->SetVelocity({});
  }
  const float step = _speedConfig * engine::Clock::Current().DeltaTime() * kFlySpeedFactor;
  engine::Node& body = Transform();
  body.SetWorldPosition(body.WorldPosition() + direction * step);
}

void DvaController::OnStopFly() {
  if (MyRigid2D) MyRigid2D->SetGravityScale(kGravity);
}

void DvaController::DoSkillB() {
  // The missiles fall about the point under her feet; she calls them without a sound.
  if (MyGuns) MyGuns->DoSkillB(Transform().WorldPosition(), _directSkill);
  if (MyAnim) MyAnim->PlayNewStableAnimation("skill03", false);
  _aimingSkill = true;
  Cast({HandBackAt(kCallSeconds)});
}

}  // namespace Ravok::Controller
