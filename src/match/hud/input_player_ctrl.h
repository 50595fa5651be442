#pragma once
// The on-screen control pad of every match scene: a move stick, an attack
// stick, two skill sticks, a jump button and a pet-skill button. It knows
// nothing of heroes: the local player registers what each control does
// (SetDataEvent, SetSkillEvent, SetFlyEvent, SetPetSkill) and the pad calls
// it when the user touches the pad; an action never registered is skipped.
//
// One enable flag a button (MOVE, ATTACK, JUMP, SKILL_A, SKILL_B, FLY) says
// whether its control reacts, and tints its picture; the switches below
// set them for a stun, a bind, a skill that holds the hero, or a tutorial
// step. Skills also wait for the hero's first landing (SetCanUseSkill).
// A skill stick shows the cancel area while held: a release while a finger
// is on it drops the skill at no cost, any other release casts it and runs
// its cooldown, counted down over the stick. The pet button ignores the
// enable flags (a dead hero's pet may still act); only its cooldown stops it.
//
// On a desktop the keys and mouse are fingers: W A S D work the move stick
// (W jumps and S drops through, as pushing it up and down does), the arrow
// keys walk, jump and drop as well, the mouse held on the playfield aims and
// fires, Q and E hold the skill sticks aimed at the pointer, Space jumps and
// R sets the pet off.
//
// The first pad that wakes is `Instance()`; it empties when that pad goes.
// In a layout: ui/match/pad.xml, on a canvas. Main thread only.
#include <functional>
#include <map>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/handle.h"
#include "engine/scene/math.h"
#include "engine/scene/routine.h"
#include "framework/core/instance_slot.h"
#include "framework/data/enum_define.h"

namespace engine {
class Button;
class Image;
class Joystick;
class Node;
}  // namespace engine

namespace Ravok::Controller {

class InputPlayerCtrl : public engine::Component {
 public:
  QC_COMPONENT(InputPlayerCtrl)
  using BUTTON = EnumDefine::BUTTON;
  using SKILL = EnumDefine::SKILL;
  using Action = std::function<void()>;
  using SkillAction = std::function<void(SKILL)>;
  using VectorAction = std::function<void(engine::Vec2)>;
  using SkillVectorAction = std::function<void(SKILL, engine::Vec2)>;

  // A skill stick's own picture: released, held, and once held over the cancel area.
  static constexpr engine::Color FADE{1, 1, 1, 0};
  static constexpr engine::Color SHOW{1, 1, 1, 1};
  static constexpr engine::Color CANCEL{1, 0, 0, 1};
  // The tint of a usable and of a disabled button.
  static constexpr engine::Color BTN_ENABLE{1, 1, 1, 1};
  static constexpr engine::Color BTN_DISABLE{1, 1, 1, 0.5f};
  // A finger nearer than this to the cancel area's centre (design pixels) cancels.
  static constexpr float kCancelReach = 100;
  // Skill cooldowns until the hero sets its own, seconds.
  static constexpr float kDefaultSkillCooldown = 5;

  // The pad of the current match scene, or none.
  static InputPlayerCtrl* Instance() { return Slot().Get(); }

  // What the count of a cooldown shows: whole seconds above 1 (halves to
  // even: 2.5 shows "2"), tenths from 1 down ("0.7", "1", "0").
  static std::string CountDownText(float seconds);

  // --- Registration, by the local player at its construction and set-up.
  void SetDataEvent(Action move_left, Action move_right, Action jump, Action stop_move, Action start_fire,
                    VectorAction rotate_gun, Action end_fire, Action fall_down);
  void SetSkillEvent(SkillAction start_skill, SkillVectorAction rotate_skill, SkillAction do_skill,
                     Action cancel_skill);
  void SetFlyEvent(VectorAction rotate_fly, Action stop_fly);
  // The cooldowns of skill A and B, and the pictures of the two skill
  // sticks and of the attack stick (asset paths; an empty one keeps the picture).
  void SetUIEvent(float time_a, float time_b, const std::string& icon_a, const std::string& icon_b,
                  const std::string& icon_normal);
  // Shows the pet button with the pet's picture; each click runs `action`
  // and then the cooldown. Called once a character: each call adds a listener.
  void SetPetSkill(float time, const std::string& icon, Action action);

  // --- Switches, by the local player, the heroes, the stages and the tutorial.
  // Every flag becomes `enable` (FLY false), every picture tinted to match.
  void EnableController(bool enable);
  // That button alone reacts (FLY: none of the pictured ones).
  void EnableOnlyButton(BUTTON button);
  // That button reacts as well; skills are usable from now on.
  void EnableAddButton(BUTTON button);
  // On the ground skills are usable and every button is on; in the air the
  // skill pictures dim but no flag changes.
  void SetCanUseSkill(bool on_ground);
  // Shows or hides the sticks and the jump button (not the pet button);
  // `restart` ends every running cooldown at its next frame.
  void ActiveController(bool enable, bool restart);
  // The jump button's interactable flag: false locks jumping (also by the
  // move stick's push up and the up arrow); dropping through still works.
  void SetLockBtnJump(bool is_lock);
  void ActivePhoenixSkill(bool active);

  // --- The handlers the controls are bound to.
  void OnClickDownMove();
  void OnClickUpMove();
  void OnMove(engine::Vec2 direction);
  void OnStopMove();
  void OnJump();
  void OnFallDown();
  void OnStartPressAttack();
  void OnEndPressAttack();
  void OnRotateGun(engine::Vec2 direction);
  void OnStartSkillA() { OnStartSkill(SKILL::SKILL_A); }
  void OnStartSkillB() { OnStartSkill(SKILL::SKILL_B); }
  void OnDragSkillA(engine::Vec2 direct) { OnDragSkill(SKILL::SKILL_A, direct); }
  void OnDragSkillB(engine::Vec2 direct) { OnDragSkill(SKILL::SKILL_B, direct); }
  void OnEndSkillA() { OnEndSkill(SKILL::SKILL_A); }
  void OnEndSkillB() { OnEndSkill(SKILL::SKILL_B); }
  void OnActionPetSkill();

  // --- What the pad shows, for the views and tests.
  bool IsEnabled(BUTTON button) const;
  bool CanUseSkill() const { return _canUseItem; }
  bool JumpLocked() const;
  // Whether a finger (or, on a desktop, the pointer aiming a key-held
  // skill stick) is on the cancel area now.
  bool IsCancleSkill() const;
  // What the last drag of the held skill stick found.
  bool SkillCancelled() const { return _isCancleSkill; }
  // Whether a cooldown covers the skill's stick or the pet button.
  bool CoolingDown(SKILL skill) const;
  bool PetCoolingDown() const;
  engine::Joystick& Stick(SKILL skill) const;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void Bind(engine::Binder& binder) override;

 private:
  static framework::InstanceSlot<InputPlayerCtrl>& Slot();
  void OnStartSkill(SKILL skill);
  void OnDragSkill(SKILL skill, engine::Vec2 direct);
  void OnEndSkill(SKILL skill);
  bool SkillUsable(SKILL skill) const;
  void InitStartSkill(engine::Joystick& stick);
  void InitEndSkill(engine::Joystick& stick);
  void CheckCancleSkill(engine::Joystick& stick);
  void Tint(BUTTON button, bool enabled);
  // Counts `time` down over `mask`, with the stick or the button out of
  // play meanwhile.
  engine::Routine IECountDownTimerSkill(engine::Handle<engine::Node> mask, float time,
                                        engine::Handle<engine::Joystick> joystick,
                                        engine::Handle<engine::Button> button);
  void PollKeys();
  void GrowWave();
  template <typename Call, typename... Args>
  static void Run(const Call& action, Args... args) {
    if (action) action(args...);
  }

  // The controls, bound from the layout.
  engine::Handle<engine::Joystick> _jsMove, _jsAttack, _jsSkill1, _jsSkill2;
  engine::Handle<engine::Button> _btnJump, _btnPetSkill;
  engine::Handle<engine::Node> _objCancle, _jsMoveFake;
  engine::Handle<engine::Node> _maskSkillA, _maskSkillB, _maskPetSkill, _waveEffect;
  engine::Handle<engine::Image> _imgAttack, _imgSkillA, _imgSkillB, _imgJump, _imgMove, _imgPetSkill;

  std::map<BUTTON, bool> _dictionEnableButton;
  std::map<BUTTON, engine::Handle<engine::Image>> _dictionImage;
  bool _isCancleSkill = false;
  bool _effectAttack = false;
  bool _canUseItem = false;
  bool _endCountDown = false;
  float _timeRateA = kDefaultSkillCooldown, _timeRateB = kDefaultSkillCooldown;
  float _timeRatePet = 0;

  Action _actionMoveLeft, _actionMoveRight, _actionFallDown, _actionJumpUp, _actionStopMove;
  Action _actionStartPressFire, _actionEndPressFire, _actionCancelSkill, _actionStopFly, _actionPetSkill;
  SkillAction _actionStartSkill, _actionDoSkill;
  VectorAction _actionRotateGun, _actionFly;
  SkillVectorAction _actionRotateSkill;
};

}  // namespace Ravok::Controller
