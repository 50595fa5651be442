/*
 * Turns the local Genji's input into casts and drives his shadows. Skill A starts the timed
 * stance; skill B takes a clone from the pool, puts it in the roster and starts a routine that
 * feeds it his movement. The roster is what ties skill B to shooting: DoShoot walks it and has
 * each live clone throw as well.
 */
#include "match/heroes/genji/genji_controller.h"

#include <cmath>

#include "framework/data/string_define.h"
#include "match/heroes/genji/genji_pools.h"
#include "match/heroes/genji/genji_shadow.h"

namespace Ravok::Controller {

const std::array<SkillAimRow, 2>& GenjiController::AimRows() {
  static const std::array<SkillAimRow, 2> rows = {
      SkillAimRow{.mark = MarkKind::None,
                  .limits_buttons = false,
                  .prepare = ACTION::PREPARE_SKILL1,
                  .action = ACTION::SKILL1,
                  .resets_shot_clock = false,
                  .turns_pivot = false,
                  .press_sets_direction = false},
      SkillAimRow{.mark = MarkKind::None,
                  .limits_buttons = false,
                  .prepare = ACTION::PREPARE_SKILL2,
                  .action = ACTION::SKILL2,
                  .resets_shot_clock = false,
                  .turns_pivot = false,
                  .cancel_on_release = true,
                  .press_sets_direction = false},
  };
  return rows;
}

const StanceRow& GenjiController::Stance() {
  // The replayer copies the pose from this row, so a change to the clip or the repeats shows on
  // the peers' screens too.
  static const StanceRow stance{.seconds = 2,
                                .controls = StanceControls::OnlyButton,
                                .button = EnumDefine::BUTTON::MOVE,
                                .protects = true,
                                .pose = {.kind = StancePose::Kind::Repeated,
                                         .clip = StringDefine::Animation::TRACK_ULTI,
                                         .repeats = kStancePoses}};
  return stance;
}

GenjiController::GenjiController(engine::Node& body)
    : HeroController(body, AimRows()), stance_(*this, *this, Stance()) {}

BasePools* GenjiController::MarkPool() const { return GenjiPools::Instance(); }

void GenjiController::PrepareSkillA() {
  if (MyAnim) MyAnim->PlayNewStableAnimation(StringDefine::Animation::TRACK1_IDLE, true);
  _aimingSkill = true;
}

// The cast holds because DoSkillB adds nothing but GenjiShadow to this roster; with no live shadow
// the result stays null.
GenjiShadow* GenjiController::Shadow() { return static_cast<GenjiShadow*>(_shadowGenji.NewestLive()); }

engine::Vec2 GenjiController::ShadowAim(const GenjiShadow& shadow) const {
  engine::Vec2 direction = AimDirection();
  // The search is centred on Genji, but the direction is measured from the clone's aim pivot: an
  // enemy at (5, 2) and a pivot at (3, 1) give (2, 1), which is not normalized. An enemy exactly
  // on the pivot gives no direction, so his own aim stands.
  if (engine::Node* enemy = GetNearEnemy(Transform().WorldPosition())) {
    engine::Vec2 at = enemy->WorldPosition();
    engine::Vec2 from = shadow.GetPositionDirection();
    engine::Vec2 toward{at.x - from.x, at.y - from.y};
    if (toward.x != 0 || toward.y != 0) direction = toward;
  }
  return direction;
}

void GenjiController::DoShoot() {
  MyPlayerCtrl::DoShoot();
  // Every shadow still alive throws once with this star, and says so.
  for (Companion* live : _shadowGenji.Live()) {
    auto& shadow = static_cast<GenjiShadow&>(*live);
    engine::Vec2 direction = ShadowAim(shadow);
    shadow.ShadowAttack(direction);
    // The snapshot carries the direction just used, so a peer's clone throws the same way without
    // choosing a target itself.
    if (!OfflineMode())  // peers hear of it; offline there are none
      SendExtraSnapshot(Companion::ShotSnapshot(
          STATE::SHADOW, ACTION::SHOOT, shadow.SceneObject().WorldPosition(), direction, shadow.PointFire()));
  }
}

void GenjiController::DoSkillA() {
  MyPlayerCtrl::DoSkillA();
  stance_.Begin();
}

void GenjiController::DoSkillB() {
  if (!MyGuns || !HasSceneObject()) return;
  std::shared_ptr<GenjiShadow> shadow = GenjiShadow::Take();
  if (!shadow) return;  // the pool is still filling
  // The owner must be attached before the routine below starts feeding the clone. SetUp takes
  // alive_ as a weak pointer, so the clone does not keep its owner alive.
  shadow->SetUp(Facing(), Transform(), *MyGuns, alive_);
  _shadowGenji.Add(shadow);
  // This routine feeds and ends the shadow it made, and no other.
  Companion::Live(*this, shadow, GenjiShadow::kLifeSeconds, [this](Companion& made, float /*seconds*/) {
    // The clone picks its jump clips from the y part alone; without a body that is 0 and the frame
    // counts as level.
    engine::Vec2 velocity{_mySpeed, MyRigid2D ? MyRigid2D->Velocity().y : 0.0f};
    static_cast<GenjiShadow&>(made).AttachNode(Transform().WorldPosition(), Facing(), velocity,
                                               MyState == STATE::MOVE);
  });
}

}  // namespace Ravok::Controller
