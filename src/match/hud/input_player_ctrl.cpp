/*
 * Turns touches and arrow keys into the actions the local player registered, and draws the state
 * of the controls. Awake sets the enable flags and picture table, Start ties the stick and jump
 * events to the handlers, and Update polls the keys and grows the attack ring. The move, jump,
 * attack and skill handlers check their flags before they run an action. A skill passes from its
 * start through drags, which decide whether it is cancelled, to its end, which casts it and starts
 * a cooldown routine. An active mask is the record that a cooldown is running.
 */
#include "match/hud/input_player_ctrl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

#include "engine/input/input.h"
#include "engine/scene/binder.h"
#include "engine/scene/clock.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"

namespace Ravok::Controller {
namespace {

using BUTTON = EnumDefine::BUTTON;
// The buttons that the switches loop over. FLY has a flag but no picture, so tinting passes over
// it.
constexpr BUTTON kAllButtons[] = {BUTTON::MOVE,    BUTTON::ATTACK,  BUTTON::JUMP,
                                  BUTTON::SKILL_A, BUTTON::SKILL_B, BUTTON::FLY};

// The scale the attack ring grows by a second, and where it vanishes.
constexpr float kWaveGrowth = 2.0f;
// A release starts the ring at scale 1, so it grows by 0.4 at 2 a second and is gone after about
// 0.2 seconds.
constexpr float kWaveEnd = 1.4f;

void SetImageColor(const engine::Handle<engine::Image>& image, engine::Color color) {
  if (image) image->SetColor(color);
}

// Null when the stick's node carries no image, so callers test the result.
engine::Image* OwnImage(engine::Joystick& stick) { return stick.GetNode().GetComponent<engine::Image>(); }

void Show(engine::Handle<engine::Node>& node, bool shown) {
  if (node) node->SetActive(shown);
}

template <typename T>
void ShowNodeOf(const engine::Handle<T>& component, bool shown) {
  if (component) component->GetNode().SetActive(shown);
}

// The icon of a stick rides on its knob, so the picture follows the thumb.
void RideOnKnob(const engine::Handle<engine::Image>& icon, engine::Joystick& stick) {
  if (!icon) return;
  // The icon moves only if the stick has a child named "knob"; otherwise it stays where the layout
  // put it.
  engine::Node* knob = stick.GetNode().Find("knob");
  if (knob && icon->GetNode().Parent() != knob) icon->GetNode().SetParent(knob, true);
}

}  // namespace

framework::InstanceSlot<InputPlayerCtrl>& InputPlayerCtrl::Slot() {
  // A function-local static is built on first use, so the slot exists however early Instance() is
  // asked for.
  static framework::InstanceSlot<InputPlayerCtrl> slot;
  return slot;
}

std::string InputPlayerCtrl::CountDownText(float seconds) {
  // Above 1 the count is rounded, not cut: 3.4 shows "3" and 3.6 shows "4".
  if (seconds > 1) return fmt::format("{}", static_cast<long>(std::nearbyint(seconds)));
  float tenths = std::nearbyint(seconds * 10) / 10;
  // The last step of a cooldown can carry the count below zero; that and anything that rounds to
  // 0, such as 0.04, reads "0".
  if (tenths <= 0) return "0";
  std::string text = fmt::format("{:.1f}", tenths);
  // 0.96 rounds to 1.0 and is shown as "1", without its decimal.
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// Some names are bound twice for different types: "_btnJump" gives both the button and its image,
// "_jsMoveFake" both the node and its image.
void InputPlayerCtrl::Bind(engine::Binder& binder) {
  binder.Bind("_jsMove", _jsMove)
      .Bind("_jsAttack", _jsAttack)
      .Bind("_jsSkill1", _jsSkill1)
      .Bind("_jsSkill2", _jsSkill2)
      .Bind("_btnJump", _btnJump)
      .Bind("_btnPetSkill", _btnPetSkill)
      .Bind("_objCancle", _objCancle)
      .Bind("_jsMoveFake", _jsMoveFake)
      .Bind("_jsAttack/icon", _imgAttack)
      .Bind("_jsAttack/WaveEffect", _waveEffect)
      .Bind("_jsSkill1/icon", _imgSkillA)
      .Bind("_jsSkill2/icon", _imgSkillB)
      .Bind("_jsSkill1/mask", _maskSkillA)
      .Bind("_jsSkill2/mask", _maskSkillB)
      .Bind("_btnJump", _imgJump)
      .Bind("_jsMoveFake", _imgMove)
      .Bind("_btnPetSkill/icon", _imgPetSkill)
      .Bind("_btnPetSkill/mask", _maskPetSkill);
}

void InputPlayerCtrl::Awake() {
  Slot().Claim(*this);
  // This also creates the key of each button, which EnableAddButton later relies on to tell a
  // known button from an unknown one.
  for (BUTTON button : kAllButtons) _dictionEnableButton[button] = button != BUTTON::FLY;
  // The table copies the image handles, so they have to be bound before this runs.
  _dictionImage = {{BUTTON::MOVE, _imgMove},
                   {BUTTON::ATTACK, _imgAttack},
                   {BUTTON::JUMP, _imgJump},
                   {BUTTON::SKILL_A, _imgSkillA},
                   {BUTTON::SKILL_B, _imgSkillB}};
}

void InputPlayerCtrl::Start() {
  // The sticks and the jump button are dereferenced without a test here, so the layout must hold
  // them; icons, masks and the ring may be absent.
  RideOnKnob(_imgAttack, *_jsAttack);
  RideOnKnob(_imgSkillA, *_jsSkill1);
  RideOnKnob(_imgSkillB, *_jsSkill2);
  // Listeners hold the pad by handle: a stick let go while the scene ends
  // reports its release to nothing.
  engine::Handle<InputPlayerCtrl> self(this);
  // Wraps a member function so that the handle is tested at the moment of the event, not at
  // registration.
  auto call = [self](void (InputPlayerCtrl::*handler)()) {
    return [self, handler] {
      if (self) (self.Get()->*handler)();
    };
  };
  auto call_with = [self](void (InputPlayerCtrl::*handler)(engine::Vec2)) {
    return [self, handler](engine::Vec2 vector) {
      if (self) (self.Get()->*handler)(vector);
    };
  };
  // Pushing the move stick up shares OnJump with the button, and pushing it down shares OnFallDown
  // with the Down key, so the same flags govern each way in.
  auto& move = _jsMove->On();
  move.press = call(&InputPlayerCtrl::OnClickDownMove);
  move.release = call(&InputPlayerCtrl::OnClickUpMove);
  move.move = call_with(&InputPlayerCtrl::OnMove);
  move.move_end = call(&InputPlayerCtrl::OnStopMove);
  move.pushed_up = call(&InputPlayerCtrl::OnJump);
  move.pushed_down = call(&InputPlayerCtrl::OnFallDown);
  _btnJump->AddListener(call(&InputPlayerCtrl::OnJump));
  auto& attack = _jsAttack->On();
  attack.touch_start = call(&InputPlayerCtrl::OnStartPressAttack);
  attack.touch_up = call(&InputPlayerCtrl::OnEndPressAttack);
  attack.move = call_with(&InputPlayerCtrl::OnRotateGun);
  auto& skill_a = _jsSkill1->On();
  skill_a.touch_start = call(&InputPlayerCtrl::OnStartSkillA);
  skill_a.move = call_with(&InputPlayerCtrl::OnDragSkillA);
  skill_a.touch_up = call(&InputPlayerCtrl::OnEndSkillA);
  auto& skill_b = _jsSkill2->On();
  skill_b.touch_start = call(&InputPlayerCtrl::OnStartSkillB);
  skill_b.move = call_with(&InputPlayerCtrl::OnDragSkillB);
  skill_b.touch_up = call(&InputPlayerCtrl::OnEndSkillB);

  // The masks have to start hidden, because CoolingDown and PetCoolingDown read their active
  // state: a pet mask left showing would block the pet skill.
  Show(_maskSkillA, false);
  Show(_maskSkillB, false);
  Show(_maskPetSkill, false);
  Show(_objCancle, false);
  if (_waveEffect) _waveEffect->SetScale(0);
  // FADE has zero alpha, so a skill stick's own picture is invisible until it is held.
  for (engine::Joystick* stick : {_jsSkill1.Get(), _jsSkill2.Get()})
    if (auto* image = OwnImage(*stick)) image->SetColor(FADE);
}

void InputPlayerCtrl::OnDestroy() { Slot().Release(*this); }

void InputPlayerCtrl::Update() {
  PollKeys();
  GrowWave();
}

// The keys go through the same handlers as the touches, so a disabled or locked control ignores
// them too.
void InputPlayerCtrl::PollKeys() {
  // Keys typed into the chat are the chat's.
  if (engine::Input::TextEntry()) return;
  // Walking repeats each frame while the key is held; jumping and dropping below react once to a
  // press.
  if (engine::Input::Key("Left")) OnMove({-1, 0});
  if (engine::Input::Key("Right")) OnMove({1, 0});
  if (engine::Input::KeyDown("Up")) OnJump();
  if (engine::Input::KeyDown("Down")) OnFallDown();
  // Letting go of one arrow stops the hero even if the other is still down; the held one starts
  // the walk again on the next frame.
  if (engine::Input::KeyUp("Left") || engine::Input::KeyUp("Right")) OnStopMove();
}

void InputPlayerCtrl::GrowWave() {
  if (!_effectAttack || !_waveEffect) return;
  // Growth is scaled by the frame time, so the ring lasts equally long at any frame rate.
  float scale = _waveEffect->Scale().x + kWaveGrowth * engine::Clock::Current().DeltaTime();
  if (scale >= kWaveEnd) {
    _waveEffect->SetScale(0);
    _effectAttack = false;
    return;
  }
  _waveEffect->SetScale(scale);
}

// --- Registration

void InputPlayerCtrl::SetDataEvent(Action move_left, Action move_right, Action jump, Action stop_move,
                                   Action start_fire, VectorAction rotate_gun, Action end_fire,
                                   Action fall_down) {
  // A call replaces the whole set of actions; an empty one leaves its control without effect,
  // since Run skips it.
  _actionMoveLeft = std::move(move_left);
  _actionMoveRight = std::move(move_right);
  _actionJumpUp = std::move(jump);
  _actionStopMove = std::move(stop_move);
  _actionStartPressFire = std::move(start_fire);
  _actionRotateGun = std::move(rotate_gun);
  _actionEndPressFire = std::move(end_fire);
  _actionFallDown = std::move(fall_down);
}

void InputPlayerCtrl::SetSkillEvent(SkillAction start_skill, SkillVectorAction rotate_skill,
                                    SkillAction do_skill, Action cancel_skill) {
  _actionStartSkill = std::move(start_skill);
  _actionRotateSkill = std::move(rotate_skill);
  _actionDoSkill = std::move(do_skill);
  _actionCancelSkill = std::move(cancel_skill);
}

void InputPlayerCtrl::SetFlyEvent(VectorAction rotate_fly, Action stop_fly) {
  // These run from the move stick, and only while MOVE is disabled and FLY enabled.
  _actionFly = std::move(rotate_fly);
  _actionStopFly = std::move(stop_fly);
}

void InputPlayerCtrl::SetUIEvent(float time_a, float time_b, const std::string& icon_a,
                                 const std::string& icon_b, const std::string& icon_normal) {
  // The times are read when a cooldown starts, so a change does not alter one already running.
  _timeRateA = time_a;
  _timeRateB = time_b;
  if (_imgSkillA && !icon_a.empty()) _imgSkillA->SetSprite(icon_a);
  if (_imgSkillB && !icon_b.empty()) _imgSkillB->SetSprite(icon_b);
  if (_imgAttack && !icon_normal.empty()) _imgAttack->SetSprite(icon_normal);
}

void InputPlayerCtrl::SetPetSkill(float time, const std::string& icon, Action action) {
  ShowNodeOf(_btnPetSkill, true);
  engine::Handle<InputPlayerCtrl> self(this);
  // The listener calls the method rather than the action, so a click uses the action and cooldown
  // time stored at that moment, though both are set only below.
  _btnPetSkill->AddListener([self] {
    if (self) self->OnActionPetSkill();
  });
  _actionPetSkill = std::move(action);
  _timeRatePet = time;
  if (_imgPetSkill && !icon.empty()) _imgPetSkill->SetSprite(icon);
}

// --- Switches

void InputPlayerCtrl::Tint(BUTTON button, bool enabled) {
  auto found = _dictionImage.find(button);
  if (found != _dictionImage.end()) SetImageColor(found->second, enabled ? BTN_ENABLE : BTN_DISABLE);
}

void InputPlayerCtrl::EnableController(bool enable) {
  for (BUTTON button : kAllButtons) {
    _dictionEnableButton[button] = enable;
    Tint(button, enable);
  }
  // The loop has set FLY along with the rest; it is taken back here, so enabling the pad returns
  // the move stick to walking.
  _dictionEnableButton[BUTTON::FLY] = false;
}

void InputPlayerCtrl::EnableOnlyButton(BUTTON button) {
  for (BUTTON each : kAllButtons) _dictionEnableButton[each] = each == button;
  // FLY passes this test although it has no picture, so that the pictured buttons are dimmed. A
  // button outside the list has by now cleared each flag, and the pictures keep their tint.
  if (button != BUTTON::FLY && !_dictionImage.contains(button)) return;
  for (BUTTON each : kAllButtons) Tint(each, each == button);
}

void InputPlayerCtrl::EnableAddButton(BUTTON button) {
  // An unknown button gets no flag, yet skills still become usable through the line after this
  // block.
  if (_dictionEnableButton.contains(button)) {
    _dictionEnableButton[button] = true;
    Tint(button, true);
  }
  _canUseItem = true;
}

void InputPlayerCtrl::SetCanUseSkill(bool on_ground) {
  _canUseItem = on_ground;
  if (on_ground) {
    // Landing turns on each button but FLY, including those that EnableOnlyButton had switched off
    // before.
    EnableController(true);
    return;
  }
  // The flags stay as they were in the air; it is _canUseItem that SkillUsable refuses on.
  SetImageColor(_imgSkillA, BTN_DISABLE);
  SetImageColor(_imgSkillB, BTN_DISABLE);
}

void InputPlayerCtrl::ActiveController(bool enable, bool restart) {
  ShowNodeOf(_jsMove, enable);
  Show(_jsMoveFake, enable);
  ShowNodeOf(_jsAttack, enable);
  ShowNodeOf(_jsSkill1, enable);
  ShowNodeOf(_jsSkill2, enable);
  ShowNodeOf(_btnJump, enable);
  // Running cooldown routines see this flag when they next resume and then clean up as if their
  // time had run out.
  if (restart) _endCountDown = true;
}

void InputPlayerCtrl::SetLockBtnJump(bool is_lock) {
  // Odd but relied on: the flag is the interactable state, so false locks.
  if (_btnJump) _btnJump->SetInteractable(is_lock);
}

// Changes visibility alone; the action and cooldown time from SetPetSkill stay.
void InputPlayerCtrl::ActivePhoenixSkill(bool active) { ShowNodeOf(_btnPetSkill, active); }

// --- Handlers

bool InputPlayerCtrl::IsEnabled(BUTTON button) const {
  // A lookup with find adds no entry, which a const method could not do, and a button without a
  // flag counts as disabled.
  auto found = _dictionEnableButton.find(button);
  return found != _dictionEnableButton.end() && found->second;
}

// A layout without a jump button counts as unlocked, so the stick and the key can still jump.
bool InputPlayerCtrl::JumpLocked() const { return _btnJump && !_btnJump->Interactable(); }

void InputPlayerCtrl::OnClickDownMove() { Show(_jsMoveFake, false); }

void InputPlayerCtrl::OnClickUpMove() { Show(_jsMoveFake, true); }

// MOVE wins when both flags are set. Walking uses just the sign of x, so (0.2, 0.9) and (1, 0)
// both run the right action; flying receives the whole vector.
void InputPlayerCtrl::OnMove(engine::Vec2 direction) {
  if (IsEnabled(BUTTON::MOVE)) {
    // A straight push up or down (x = 0) walks left, as it always has.
    if (direction.x > 0)
      Run(_actionMoveRight);
    else
      Run(_actionMoveLeft);
  } else if (IsEnabled(BUTTON::FLY)) {
    Run(_actionFly, direction);
  }
}

// The choice follows the flags at the time of stopping, not those under which the movement began.
void InputPlayerCtrl::OnStopMove() {
  if (IsEnabled(BUTTON::MOVE))
    Run(_actionStopMove);
  else if (IsEnabled(BUTTON::FLY))
    Run(_actionStopFly);
}

void InputPlayerCtrl::OnJump() {
  // The lock is tested here because the stick and the Up key reach this handler without passing
  // through the button.
  if (IsEnabled(BUTTON::JUMP) && !JumpLocked()) Run(_actionJumpUp);
}

void InputPlayerCtrl::OnFallDown() {
  if (IsEnabled(BUTTON::JUMP)) Run(_actionFallDown);
}

void InputPlayerCtrl::OnStartPressAttack() {
  if (IsEnabled(BUTTON::ATTACK)) Run(_actionStartPressFire);
}

void InputPlayerCtrl::OnEndPressAttack() {
  if (!IsEnabled(BUTTON::ATTACK)) return;
  Run(_actionEndPressFire);
  // GrowWave takes over from here. A release while a ring is still growing starts it again from 1.
  _effectAttack = true;
  if (_waveEffect) _waveEffect->SetScale(1);
}

void InputPlayerCtrl::OnRotateGun(engine::Vec2 direction) {
  if (IsEnabled(BUTTON::ATTACK)) Run(_actionRotateGun, direction);
}

engine::Joystick& InputPlayerCtrl::Stick(SKILL skill) const {
  // Any value other than SKILL_A selects the second stick, as it does in SkillUsable and
  // CoolingDown.
  return skill == SKILL::SKILL_A ? *_jsSkill1 : *_jsSkill2;
}

bool InputPlayerCtrl::SkillUsable(SKILL skill) const {
  // Two separate conditions: the button's own flag, and the landing state shared by both skills.
  return IsEnabled(skill == SKILL::SKILL_A ? BUTTON::SKILL_A : BUTTON::SKILL_B) && _canUseItem;
}

void InputPlayerCtrl::OnStartSkill(SKILL skill) {
  if (!SkillUsable(skill)) return;
  // The stick is lit and the cancel mark cleared before the hero's action runs; a refused skill
  // shows neither its picture nor the cancel area.
  InitStartSkill(Stick(skill));
  Run(_actionStartSkill, skill);
}

void InputPlayerCtrl::OnDragSkill(SKILL skill, engine::Vec2 direct) {
  if (!SkillUsable(skill)) return;
  // The aim is passed on even while the finger is over the cancel area; whether to cast is settled
  // at release.
  Run(_actionRotateSkill, skill, direct);
  CheckCancleSkill(Stick(skill));
}

void InputPlayerCtrl::OnEndSkill(SKILL skill) {
  engine::Joystick& stick = Stick(skill);
  // Done before the usability test, so that a skill disabled while held still fades its stick and
  // hides the cancel area.
  InitEndSkill(stick);
  if (!SkillUsable(skill)) return;
  // This is the finding of the last drag, not a fresh measurement. A tap without a drag casts,
  // because the start cleared the mark.
  if (_isCancleSkill) {
    Run(_actionCancelSkill);
    return;
  }
  Run(_actionDoSkill, skill);
  bool first = skill == SKILL::SKILL_A;
  // The routine outlives this call, so it gets handles it can test later. The empty last argument
  // means there is no button to block.
  StartRoutine(IECountDownTimerSkill(first ? _maskSkillA : _maskSkillB, first ? _timeRateA : _timeRateB,
                                     engine::Handle<engine::Joystick>(&stick), {}));
}

void InputPlayerCtrl::OnActionPetSkill() {
  // A key or a call from code reaches a button that is cooling down; the
  // cooldown still holds.
  if (PetCoolingDown()) return;
  // The action runs ahead of the cooldown, and the enable flags play no part in either.
  Run(_actionPetSkill);
  StartRoutine(IECountDownTimerSkill(_maskPetSkill, _timeRatePet, {}, _btnPetSkill));
}

bool InputPlayerCtrl::CoolingDown(SKILL skill) const {
  const auto& mask = skill == SKILL::SKILL_A ? _maskSkillA : _maskSkillB;
  // Without a mask this reports false even while the routine is counting; the stick is still
  // deactivated by the routine itself.
  return mask && mask->ActiveSelf();
}

bool InputPlayerCtrl::PetCoolingDown() const { return _maskPetSkill && _maskPetSkill->ActiveSelf(); }

// --- Skill touch

void InputPlayerCtrl::InitStartSkill(engine::Joystick& stick) {
  if (auto* image = OwnImage(stick)) image->SetColor(SHOW);
  Show(_objCancle, true);
  // Without this, a cancelled skill would leave its mark for the next touch, and a tap with no
  // drag would be dropped.
  _isCancleSkill = false;
}

void InputPlayerCtrl::InitEndSkill(engine::Joystick& stick) {
  if (auto* image = OwnImage(stick)) image->SetColor(FADE);
  Show(_objCancle, false);
}

void InputPlayerCtrl::CheckCancleSkill(engine::Joystick& stick) {
  // Decided anew on each drag, so moving off the area takes the cancel back.
  _isCancleSkill = IsCancleSkill();
  // The red stays once reached, though leaving the area again casts.
  if (_isCancleSkill)
    if (auto* image = OwnImage(stick)) image->SetColor(CANCEL);
}

bool InputPlayerCtrl::IsCancleSkill() const {
  auto* events = engine::EventSystem::Current();
  // With no cancel area or no event system a skill cannot be cancelled, and each release casts.
  if (!_objCancle || !events) return false;
  // Measured in the area's own units, the canvas's design pixels.
  engine::Node& area = *_objCancle;
  // The inverse matrix brings points into the area's local space, so the reach of 100 does not
  // change with screen resolution or canvas scale.
  engine::Affine to_area = area.WorldMatrix().Inverse();
  engine::Vec2 centre = area.LocalRect().Center();
  std::vector<engine::Vec2> touches = events->PointerPositions();
  // A skill held by its key aims at the pointer, which is then its finger.
  for (engine::Joystick* stick : {_jsSkill1.Get(), _jsSkill2.Get()})
    if (stick && stick->Held() && !stick->Binding().empty() && stick->Vector().Length() > 0 &&
        engine::Input::Key(stick->Binding()))
      touches.push_back(engine::Input::MousePosition());
  // One touch near the centre is enough, and it need not be the finger that holds the stick.
  return std::any_of(touches.begin(), touches.end(), [&](engine::Vec2 screen) {
    // The point goes from screen to canvas to area before it is compared. An offset of (60, 70) is
    // about 92 long and cancels; (80, 70) is about 106 and does not.
    return (to_area.Apply(events->ToCanvas(screen)) - centre).Length() < kCancelReach;
  });
}

// --- Cooldown

engine::Routine InputPlayerCtrl::IECountDownTimerSkill(engine::Handle<engine::Node> mask, float time,
                                                       engine::Handle<engine::Joystick> joystick,
                                                       engine::Handle<engine::Button> button) {
  // From here until the mask is hidden again, CoolingDown or PetCoolingDown reports true.
  if (mask) mask->SetActive(true);
  // Clears a restart requested earlier, which would otherwise end this cooldown before its first
  // frame.
  _endCountDown = false;
  // The stick is out of play for the whole countdown, so the skill cannot be started by touch
  // before it ends.
  if (joystick) joystick->SetActivated(false);
  if (button) button->SetInteractable(false);
  // The number and the cover are both optional; without them the countdown runs just the same.
  engine::Label* text = mask ? mask->GetComponentInChildren<engine::Label>(true) : nullptr;
  engine::Image* fill = mask ? mask->GetComponentInChildren<engine::Image>(true) : nullptr;
  float count = time;
  // A time of 0 skips the loop, and the control is released at once.
  while (count > 0 && !_endCountDown) {
    // The time is taken off before drawing, so the first text is already a frame below the full
    // time. With a time of 5 and 2 left, the text is "2" and the cover 0.4 full.
    count -= engine::Clock::Current().DeltaTime();
    if (text) text->SetText(CountDownText(count));
    // The cover shrinks as the time runs out; nothing to divide by a cooldown of 0.
    if (fill) fill->SetFillAmount(time > 0 ? std::clamp(count / time, 0.0f, 1.0f) : 0.0f);
    // Gives up control until the next frame; without it the loop would run through the whole
    // cooldown in one go.
    co_await engine::NextFrame();
  }
  // Reached both when the time runs out and on a restart. The handles are tested again because
  // their objects may have gone during the wait.
  if (mask) mask->SetActive(false);
  if (joystick) joystick->SetActivated(true);
  if (button) button->SetInteractable(true);
}

}  // namespace Ravok::Controller
