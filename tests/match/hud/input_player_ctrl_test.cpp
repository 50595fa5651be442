// The control pad as the match lays it out: what each control calls under
// the enable flags and locks, the skill stick's cancel area, the cooldowns
// shown over the sticks, and the keys that stand in for thumbs.
#include "match/hud/input_player_ctrl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/register_skeletons.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/ui/button.h"
#include "engine/ui/display.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/label.h"
#include "framework/ui/shell_fixture.h"
#include "match/online/register_match.h"

namespace {

using Ravok::Controller::EnumDefine;
using Ravok::Controller::InputPlayerCtrl;
using BUTTON = EnumDefine::BUTTON;
using SKILL = EnumDefine::SKILL;

// The pad on a canvas, every action writing what it heard into `heard`.
class Pad : public testing_support::ShellFixture {
 protected:
  // The components have to be registered before the layout is instantiated, since it creates them
  // by name. The callbacks are set last, on the pad that Instance returns, which must be the one
  // in this layout.
  Pad() {
    auto& registry = engine::ComponentRegistry::Global();
    engine::RegisterAnimationRuntime(engine::LayoutLoader::Global(), registry);
    Ravok::Controller::RegisterMatchComponents(registry);
    node_ = &engine::LayoutLoader::Global().Instantiate("ui/match/pad.xml", Screen());
    Frames(1);
    pad_ = InputPlayerCtrl::Instance();
    EXPECT_EQ(pad_, node_->GetComponent<InputPlayerCtrl>());
    // Each callback keeps its own copy of the word, so it can outlive the string it was made from.
    auto hear = [this](std::string what) { return [this, what] { heard_.push_back(what); }; };
    pad_->SetDataEvent(
        hear("left"), hear("right"), hear("jump"), hear("stop"), hear("fire"),
        [this](engine::Vec2) { heard_.push_back("aim"); }, hear("shot"), hear("drop"));
    pad_->SetSkillEvent([this](SKILL s) { heard_.push_back(Name(s) + ".start"); },
                        [this](SKILL s, engine::Vec2) { heard_.push_back(Name(s) + ".aim"); },
                        [this](SKILL s) { heard_.push_back(Name(s) + ".cast"); }, hear("cancel"));
  }
  // Key state belongs to the process and not to the fixture. A failed ASSERT can leave a test with
  // keys still held, and the next test's pad would then walk by itself.
  ~Pad() override {
    for (const char* key : {"Left", "Right", "Up", "Down", "W", "A", "S", "D", "Q", "Space"})
      engine::Input::ReleaseKey(key);
  }
  static std::string Name(SKILL skill) { return skill == SKILL::SKILL_A ? "a" : "b"; }
  // The name must be that of a node under the pad with a joystick on it, as both lookups are
  // dereferenced at once.
  engine::Joystick& Stick(const char* name) {
    return *node_->FindDescendant(name)->GetComponent<engine::Joystick>();
  }
  engine::Node& Find(const char* path) { return *node_->Find(path); }
  // A thumb that presses the stick at its centre, drags it by `push` and lets go.
  void Drag(engine::Joystick& stick, engine::Vec2 push) {
    // Pointer 7 stays down when this returns, so that a test can look at the held stick. The
    // caller ends the hold with Release(7), which needs the same number.
    stick.Press(7, stick.GetNode().LocalRect().Center());
    stick.Drag(7, stick.GetNode().LocalRect().Center() + push);
    Frames(1);
  }
  // The window point of a canvas node's centre.
  engine::Vec2 ScreenOf(engine::Node& node) {
    // The events take window pixels, so the centre goes from the node's own space to the canvas by
    // its matrix, and from there through the display's view.
    engine::Vec2 centre = node.WorldMatrix().Apply(node.LocalRect().Center());
    return host.GetDisplay().GetView().ToPixels(centre);
  }
  void Clear() { heard_.clear(); }
  size_t Count(const std::string& what) const { return std::count(heard_.begin(), heard_.end(), what); }
  bool Heard(const std::string& what) const { return Count(what) > 0; }

  engine::Node* node_ = nullptr;
  InputPlayerCtrl* pad_ = nullptr;
  std::vector<std::string> heard_;
};

// Sideways and upright parts of a push are read apart: the sign of x picks the walk, with 0
// counted as left, while a far enough push up or down adds a jump or a drop. Each hold is released
// before the next one so that every push starts afresh.
TEST_F(Pad, TheMoveStickWalksJumpsAndDropsAndAStraightPushWalksLeft) {
  engine::Joystick& move = Stick("_jsMove");
  Drag(move, {100, 0});
  EXPECT_TRUE(Heard("right"));
  EXPECT_FALSE(Find("_jsMoveFake").ActiveSelf()) << "the stand-in picture hides while the stick is held";
  move.Release(7);
  EXPECT_TRUE(Heard("stop"));
  EXPECT_TRUE(Find("_jsMoveFake").ActiveSelf());

  Clear();
  Drag(move, {0, 140});  // x is 0: walks left, and the push up jumps
  EXPECT_TRUE(Heard("left"));
  EXPECT_FALSE(Heard("right"));
  EXPECT_EQ(Count("jump"), 1);
  move.Release(7);
  Drag(move, {0, -140});
  EXPECT_EQ(Count("drop"), 1);
  move.Release(7);
}

// SetCanUseSkill is a gate of its own beside the button flags. While it is closed the stick can be
// pressed and released, but nothing is called and no cooldown starts.
TEST_F(Pad, SkillsWaitForTheFirstLandingAndABlockedReleaseOnlyResetsTheLook) {
  engine::Joystick& skill = Stick("_jsSkill1");
  auto* own = skill.GetNode().GetComponent<engine::Image>();
  Drag(skill, {60, 0});
  skill.Release(7);
  EXPECT_TRUE(heard_.empty()) << "before the first landing a skill stick does nothing";
  EXPECT_FALSE(pad_->CoolingDown(SKILL::SKILL_A));
  EXPECT_EQ(own->GetColor(), InputPlayerCtrl::FADE);

  pad_->SetCanUseSkill(true);
  Drag(skill, {60, 0});
  EXPECT_TRUE(Find("_objCancle").ActiveSelf()) << "the cancel area shows while a skill is held";
  EXPECT_EQ(own->GetColor(), InputPlayerCtrl::SHOW);
  skill.Release(7);
  // The whole list is compared, so the order start, aim, cast is fixed, and a single drag may not
  // aim twice or call anything of the other controls.
  EXPECT_EQ(heard_, (std::vector<std::string>{"a.start", "a.aim", "a.cast"}));
  EXPECT_FALSE(Find("_objCancle").ActiveSelf());
  // It is the cast that starts the cooldown; the blocked release above did not.
  EXPECT_TRUE(pad_->CoolingDown(SKILL::SKILL_A));

  // In the air skills are blocked again, the flags untouched.
  pad_->SetCanUseSkill(false);
  // The flag still says enabled although the stick does nothing, so IsEnabled alone does not tell
  // whether a skill can be used.
  EXPECT_TRUE(pad_->IsEnabled(BUTTON::SKILL_B));
  Clear();
  Drag(Stick("_jsSkill2"), {60, 0});
  Stick("_jsSkill2").Release(7);
  EXPECT_TRUE(heard_.empty());
}

// The outcome hangs on where the finger is at the release, not on whether it ever touched the
// cancel area. The skill here is B, so the calls carry the prefix b.
TEST_F(Pad, AFingerOnTheCancelAreaCancelsAndTheRedStaysAfterLeavingIt) {
  pad_->SetCanUseSkill(true);
  engine::Joystick& skill = Stick("_jsSkill2");
  auto* own = skill.GetNode().GetComponent<engine::Image>();
  engine::Vec2 stick_at = ScreenOf(skill.GetNode());
  engine::Vec2 cancel_at = ScreenOf(Find("_objCancle"));

  // Into the area and released there: cancelled, at no cost.
  host.Events().PointerDown(1, stick_at);
  host.Events().PointerMove(1, {stick_at.x - 20, stick_at.y - 20});
  host.Events().PointerMove(1, cancel_at);
  Frames(1);
  EXPECT_TRUE(pad_->SkillCancelled());
  EXPECT_EQ(own->GetColor(), InputPlayerCtrl::CANCEL);
  host.Events().PointerUp(1, cancel_at);
  Frames(1);
  EXPECT_TRUE(Heard("cancel"));
  EXPECT_FALSE(Heard("b.cast"));
  EXPECT_FALSE(pad_->CoolingDown(SKILL::SKILL_B));

  // Into the area and out again: the stick stays red, but the release casts.
  Clear();
  host.Events().PointerDown(1, stick_at);
  host.Events().PointerMove(1, {stick_at.x - 20, stick_at.y - 20});
  host.Events().PointerMove(1, cancel_at);
  Frames(1);
  host.Events().PointerMove(1, {stick_at.x + 40, stick_at.y});
  Frames(1);
  // Colour and state part here: the stick still looks cancelled while SkillCancelled is already
  // false, and the release follows the state. The colour returns to FADE only after the release.
  EXPECT_EQ(own->GetColor(), InputPlayerCtrl::CANCEL);
  EXPECT_FALSE(pad_->SkillCancelled());
  host.Events().PointerUp(1, {stick_at.x + 40, stick_at.y});
  Frames(1);
  EXPECT_TRUE(Heard("b.cast"));
  EXPECT_FALSE(Heard("cancel"));
  EXPECT_TRUE(pad_->CoolingDown(SKILL::SKILL_B));
  EXPECT_EQ(own->GetColor(), InputPlayerCtrl::FADE);
}

TEST_F(Pad, ACooldownCountsDownOverItsStickWhichTakesNoThumbMeanwhile) {
  pad_->SetCanUseSkill(true);
  // Skill A gets 2.5 s and skill B 5 s; the times below are worked out from the 2.5.
  pad_->SetUIEvent(2.5f, 5, "", "", "");
  engine::Joystick& skill = Stick("_jsSkill1");
  Drag(skill, {60, 0});
  skill.Release(7);
  auto& count = *Find("_jsSkill1/mask/count").GetComponent<engine::Label>();
  // A little under 2.5 s is left after three frames, which rounds to 2.
  Frames(3);
  EXPECT_EQ(count.Text(), "2");
  EXPECT_FALSE(skill.Activated());
  Clear();
  Drag(skill, {60, 0});
  skill.Release(7);
  EXPECT_TRUE(heard_.empty()) << "a stick cooling down takes no thumb";
  // 2.5 s less these 1.6 s and the few frames already run leaves under 0.9 s, so the label has
  // changed from whole seconds to tenths and reads 0.8.
  Seconds(1.6);
  EXPECT_EQ(count.Text(), "0.8");
  Seconds(1.0);
  EXPECT_FALSE(pad_->CoolingDown(SKILL::SKILL_A));
  EXPECT_TRUE(skill.Activated());

  // A restart ends a running cooldown at its next frame.
  Drag(skill, {60, 0});
  skill.Release(7);
  // The cooldown was started just above and would run for 2.5 s, so its end two frames later can
  // only come from the restart. The stick itself is hidden until the pad is made active again.
  pad_->ActiveController(false, true);
  EXPECT_FALSE(skill.GetNode().ActiveSelf());
  Frames(2);
  EXPECT_FALSE(pad_->CoolingDown(SKILL::SKILL_A));
  pad_->ActiveController(true, false);
  EXPECT_TRUE(skill.Activated());
}

// Halves go to the even neighbour, so 2.5 and 1.5 both show 2 while 3.5 shows 4. Below one, a
// tenth that rounds up to a whole drops its decimal, as 0.96 shows 1, and a value just under zero
// shows 0 without a minus.
TEST(PadCountDown, WholeSecondsAboveOneHalvesToEvenThenTenths) {
  struct Case {
    float seconds;
    const char* shown;
  } cases[] = {{5, "5"},     {2.5f, "2"},   {1.5f, "2"},    {3.5f, "4"},  {1.2f, "1"},  {1, "1"},
               {0.96f, "1"}, {0.7f, "0.7"}, {0.12f, "0.1"}, {0.04f, "0"}, {-0.01f, "0"}};
  for (const Case& each : cases)
    EXPECT_EQ(InputPlayerCtrl::CountDownText(each.seconds), each.shown) << each.seconds;
}

// Two separate limits are tried here. EnableOnlyButton turns off everything but the attack, the
// walk included, while the jump lock stops only the jump in its three forms and leaves the push
// down working.
TEST_F(Pad, ABoundPlayerOnlyAimsAndALockedJumpStillDrops) {
  pad_->EnableOnlyButton(BUTTON::ATTACK);
  engine::Joystick& move = Stick("_jsMove");
  Drag(move, {0, 140});
  move.Release(7);
  Drag(move, {0, -140});
  move.Release(7);
  Find("_btnJump").GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(heard_.empty()) << "the move stick's pushes and the jump do nothing";
  Drag(Stick("_jsAttack"), {50, 50});
  Stick("_jsAttack").Release(7);
  EXPECT_EQ(heard_, (std::vector<std::string>{"fire", "aim", "shot"}));
  EXPECT_EQ(Find("_jsAttack/knob/icon").GetComponent<engine::Image>()->GetColor(),
            InputPlayerCtrl::BTN_ENABLE);
  EXPECT_EQ(Find("_btnJump").GetComponent<engine::Image>()->GetColor(), InputPlayerCtrl::BTN_DISABLE);

  // Enabling the whole pad brings the usual buttons back but leaves flying off.
  pad_->EnableController(true);
  EXPECT_FALSE(pad_->IsEnabled(BUTTON::FLY));
  pad_->SetLockBtnJump(false);  // false locks
  Clear();
  Find("_btnJump").GetComponent<engine::Button>()->Click();
  Drag(move, {0, 140});
  move.Release(7);
  // A key is read on a frame, so it has to be held across one for the lock to be put to the test
  // at all.
  engine::Input::PressKey("Up");
  Frames(1);
  engine::Input::ReleaseKey("Up");
  EXPECT_FALSE(Heard("jump")) << "button, push up and up arrow are all locked";
  Drag(move, {0, -140});
  move.Release(7);
  EXPECT_TRUE(Heard("drop"));
  pad_->SetLockBtnJump(true);
  Find("_btnJump").GetComponent<engine::Button>()->Click();
  EXPECT_TRUE(Heard("jump"));
}

// With only FLY enabled the stick does not fall back to walking when no action is set: it does
// nothing. Once the two actions are set, the drag calls the first and the release the second.
TEST_F(Pad, FlyingTakesTheMoveStickOnlyWithAFlyAction) {
  pad_->EnableOnlyButton(BUTTON::FLY);
  Drag(Stick("_jsMove"), {100, 0});
  Stick("_jsMove").Release(7);
  EXPECT_TRUE(heard_.empty()) << "no fly action registered";
  pad_->SetFlyEvent([this](engine::Vec2) { heard_.push_back("fly"); }, [this] { heard_.push_back("land"); });
  Drag(Stick("_jsMove"), {100, 0});
  Stick("_jsMove").Release(7);
  EXPECT_TRUE(Heard("fly"));
  EXPECT_TRUE(Heard("land"));
  EXPECT_FALSE(Heard("right"));
}

TEST_F(Pad, ThePetButtonIgnoresTheFlagsButNotItsCooldown) {
  EXPECT_FALSE(Find("_btnPetSkill").ActiveSelf()) << "hidden until a pet is set";
  // The first argument is the cooldown in seconds. The waits below add up to 3.2 s, so the button
  // is ready again just after its 3 s.
  pad_->SetPetSkill(3, "", [this] { heard_.push_back("pet"); });
  EXPECT_TRUE(Find("_btnPetSkill").ActiveSelf());
  // Every flag is off from here on, and the clicks below still count.
  pad_->EnableController(false);
  auto& button = *Find("_btnPetSkill").GetComponent<engine::Button>();
  button.Click();
  EXPECT_EQ(Count("pet"), 1);
  EXPECT_TRUE(pad_->PetCoolingDown());
  button.Click();
  Seconds(1);
  EXPECT_EQ(Count("pet"), 1) << "a click while cooling down does nothing";
  Seconds(2.2);
  EXPECT_FALSE(pad_->PetCoolingDown());
  button.Click();
  EXPECT_EQ(Count("pet"), 2);
}

// With both keys held each frame calls left and then right, so right has the last word. The two
// final entries are compared because earlier ones may come from the same frame.
TEST_F(Pad, ArrowKeysWalkJumpAndDropAndBothHeldWalkRightLast) {
  engine::Input::PressKey("Left");
  engine::Input::PressKey("Right");
  Frames(1);
  ASSERT_GE(heard_.size(), 2u);
  EXPECT_EQ(heard_[heard_.size() - 2], "left");
  EXPECT_EQ(heard_.back(), "right");
  // Letting go of one arrow calls stop even though the other is still held.
  engine::Input::ReleaseKey("Left");
  Frames(1);
  EXPECT_TRUE(Heard("stop"));
  engine::Input::ReleaseKey("Right");
  Clear();
  engine::Input::PressKey("Down");
  // The key stays down over both frames, and only the first may drop.
  Frames(1);
  Frames(1);
  EXPECT_EQ(Count("drop"), 1) << "once a press, not every frame";
  engine::Input::ReleaseKey("Down");
}

}  // namespace
