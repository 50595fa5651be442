#pragma once
// The press, drag, release and cancel of a skill stick, the same for every
// hero that aims a skill, with a row a skill saying what differs: which aim
// mark shows and under which pool key, whether the other buttons go off,
// which prepare action the press sends, whether the press restarts the
// normal gun's interval, whether the stick turns the aim pivot and sets
// the aiming flag, and whether the release also ends the aim at once.
//
// A skill aim owns at most one mark at a time. It reaches the controller
// only through SkillAimHost, which the hero's controller implements over
// the local player.
#include <array>
#include <cstdint>

#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/node.h"
#include "framework/data/enum_define.h"
#include "match/character/base_characters.h"

namespace Ravok::Controller {

class BasePools;

enum class MarkKind : uint8_t {
  None,         // no mark
  RangeArrow,   // an arrow from the aim pivot, as long as the skill's range
  GroundPoint,  // a mark on the ground line where the skill lands, placed by the stick's x
  Unplaced,     // taken on the press and left where its pool keeps it; a drag neither takes nor moves it
  Line,         // a line from the aim pivot along its right axis, at its own size
  ArcPreview,   // the lob drawn ahead from the gun tip, level, as far as the stick leans
};

struct SkillAimRow {
  MarkKind mark = MarkKind::RangeArrow;
  EnumDefine::ObjectName mark_key = EnumDefine::ObjectName::MARK_SKILL_A;
  bool limits_buttons = true;  // only this skill's button stays on from the press
  BaseCharacters::ACTION prepare = BaseCharacters::ACTION::NONE;   // sent on the press
  BaseCharacters::ACTION action = BaseCharacters::ACTION::SKILL1;  // sent on the release
  bool resets_shot_clock = true;     // the normal gun waits a full interval after the press
  bool turns_pivot = true;           // the stick turns the aim pivot
  bool sets_aiming = true;           // the stick sets the aiming flag
  bool cancel_on_release = false;    // the release also gives the controls back
  bool press_turns_pivot = false;    // the press points the aim pivot along the facing
  bool press_sets_direction = true;  // the press makes the facing the skill's direction
  bool drag_takes_mark = true;       // a drag with no mark shown takes one (unscaled)
  bool drag_sets_direction = true;   // the stick becomes the skill's direction
  // ArcPreview: the lob's rise above its middle, units; it reaches the
  // skill's range times the stick's sideways lean, and the stick turns the
  // pivot to the lob's rise rather than along itself.
  float arc_peak = 0;
};

// What a skill aim needs of the local player.
class SkillAimHost {
 public:
  virtual ~SkillAimHost() = default;
  virtual engine::Vec2 HeroFacing() const = 0;     // the hero's right axis
  virtual engine::Node* HeroAimPivot() const = 0;  // none while the hero has no skeleton
  // The hero's feet, where a ground mark measures from; by default the aim
  // pivot's place (a hero whose skills mark the ground gives its feet).
  virtual engine::Vec2 HeroPosition() const {
    engine::Node* pivot = HeroAimPivot();
    return pivot ? pivot->WorldPosition() : engine::Vec2{};
  }
  // Where a lob leaves; the aim pivot's place unless the hero says better.
  virtual engine::Vec2 HeroGunTip() const {
    engine::Node* pivot = HeroAimPivot();
    return pivot ? pivot->WorldPosition() : engine::Vec2{};
  }
  virtual float SkillRange(EnumDefine::SKILL skill) const = 0;
  virtual BasePools* MarkPool() const = 0;  // the hero's pool; none before the scene has one
  virtual void LimitButtons(EnumDefine::SKILL skill) = 0;
  virtual void HandBackControls() = 0;  // every button back and the aim's end timed
  virtual void ResetShotClock() = 0;
  virtual void SetAiming() = 0;
  virtual void FaceRight(bool right) = 0;
  virtual void SetSkillDirection(engine::Vec2 direction) = 0;
  virtual void SetAction(BaseCharacters::ACTION action) = 0;
};

class SkillAim {
 public:
  // A stick leaning less than this sideways leaves the hero's facing.
  static constexpr float kTurnThreshold = 0.1f;

  SkillAim(SkillAimHost& host, const std::array<SkillAimRow, 2>& rows) : host_(&host), rows_(rows) {}

  void Press(EnumDefine::SKILL skill);
  // `direction` is the raw stick vector.
  void Drag(EnumDefine::SKILL skill, engine::Vec2 direction);
  void Release(EnumDefine::SKILL skill);
  void Cancel();
  // The mark back to its pool, when one shows.
  void DisableMark();

  engine::Node* Mark() const { return mark_.Get(); }
  const SkillAimRow& Row(EnumDefine::SKILL skill) const { return rows_[static_cast<size_t>(skill) & 1]; }

 private:
  engine::Node* TakeMark(EnumDefine::SKILL skill);

  SkillAimHost* host_;
  std::array<SkillAimRow, 2> rows_;
  engine::Handle<engine::Node> mark_;
  engine::Handle<BasePools> mark_pool_;  // where the mark goes back
};

}  // namespace Ravok::Controller
