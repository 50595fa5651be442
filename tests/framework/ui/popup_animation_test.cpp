// Popup animation: the three strategies of UIPopUp, its ignored early hide,
// the pop-in helpers and stretching over a parent.
#include <gtest/gtest.h>

#include "engine/anim/tweens.h"
#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "framework/ui/transform_utils.h"
#include "framework/ui/ui_pop_up.h"
#include "framework/ui/zr_util.h"

namespace {

// Tests popup movement on a bare runtime without the shell, stepping 60 frames a second by hand.
// Each step ends in a late hook that advances the tweens, so an animation moves only while Seconds
// runs. Popup builds the usual pair of nodes, an outer one that is switched on and off and a
// window child that is animated. The tests read the window at the start, partway and at the end of
// a tween.
struct PopupAnimation : ::testing::Test {
  static constexpr double kFrame = 1.0 / 60;
  PopupAnimation() {
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    // Without this hook the runtime would step but no tween would advance.
    runtime.AddLateHook(engine::Tweens::StepFrame);
    screen = &runtime.LoadSceneNow("Test").Root().AddChild("screen");
    screen->SetSize({1920, 1080});
  }
  // The tweens are kept in static state, while the nodes they move belong to this fixture's
  // runtime. The destructor body runs before the members are destroyed, so the tweens are dropped
  // while their nodes still exist.
  ~PopupAnimation() override { engine::Tweens::Clear(); }
  void Seconds(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame: 0.25 s gives 15 frames, even if the division
    // lands just below 15. 0.07 s is 4.2 frames and runs 4.
    for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5); ++i) runtime.Step(kFrame);
  }
  // A popup whose window is its child.
  framework::UIPopUp& Popup(framework::UIPopUp::TweenType type) {
    engine::Node& node = screen->AddChild("popup");
    engine::Node& window = node.AddChild("window");
    window.SetSize({800, 600});
    // A starting offset that the position tweens have to overwrite; a MoveX show must end at local
    // (0, 0).
    window.SetAnchoredPosition({0, 40});
    auto& popup = node.AddComponent<framework::UIPopUp>();
    popup.dialogPopup = &window;
    popup.tweenType = type;
    return popup;
  }
  engine::Runtime runtime;
  engine::Node* screen = nullptr;
};

TEST_F(PopupAnimation, MoveXShowsByLocalPositionButHidesByAnchoredPosition) {
  auto& popup = Popup(framework::UIPopUp::TweenType::MoveX);
  engine::Node& window = *popup.dialogPopup;
  bool shown = false, hidden = false;
  popup.ShowDialog([&] { shown = true; });
  // The window jumps to its starting point inside ShowDialog, before any frame, so it is not seen
  // at its old place first.
  EXPECT_FLOAT_EQ(window.LocalPosition().x, -1500);
  Seconds(0.25);
  EXPECT_TRUE(shown);
  EXPECT_EQ(window.LocalPosition(), (engine::Vec2{0, 0}));
  popup.HideDialog([&] { hidden = true; });
  Seconds(0.25);
  EXPECT_TRUE(hidden);
  // The way out is measured on the anchored position, whereas the way in was measured on the local
  // one. At the end the outer node is switched off.
  EXPECT_FLOAT_EQ(window.AnchoredPosition().x, -1500);
  EXPECT_FALSE(popup.GetNode().ActiveSelf());
}

TEST_F(PopupAnimation, AHideDuringTheShowIsIgnoredAndItsCallbackReplaced) {
  auto& popup = Popup(framework::UIPopUp::TweenType::Scale);
  engine::Node& window = *popup.dialogPopup;
  int first = 0, second = 0;
  popup.ShowDialog();
  EXPECT_FLOAT_EQ(window.Scale().x, 0);
  // Still inside the show, so both hides below come too early to run.
  Seconds(0.1);
  popup.HideDialog([&] { ++first; });
  popup.HideDialog([&] { ++second; });
  Seconds(0.2);
  EXPECT_FLOAT_EQ(window.Scale().x, 1) << "the early hide did not run";
  EXPECT_TRUE(popup.GetNode().ActiveSelf());
  // This hide does run. Being called without a callback, it also replaces the one kept from the
  // early hides, which is why neither counter moves.
  popup.HideDialog();
  Seconds(0.25);
  EXPECT_FLOAT_EQ(window.Scale().x, 0);
  EXPECT_FALSE(popup.GetNode().ActiveSelf());
  EXPECT_EQ(first + second, 0) << "the last hide brought no callback";
}

TEST_F(PopupAnimation, MoveLocationGoesFromOnePointToTheOtherAndBack) {
  auto& popup = Popup(framework::UIPopUp::TweenType::TweenMoveLocation);
  popup.MoveFromPos = {0, -900};
  popup.MoveToPos = {0, 0};
  engine::Node& window = *popup.dialogPopup;
  popup.ShowDialog();
  EXPECT_FLOAT_EQ(window.LocalPosition().y, -900);
  Seconds(0.25);
  EXPECT_FLOAT_EQ(window.LocalPosition().y, 0);
  // The hide runs the same path backwards and ends at MoveFromPos.
  popup.HideDialog();
  Seconds(0.25);
  EXPECT_FLOAT_EQ(window.LocalPosition().y, -900);
}

TEST_F(PopupAnimation, APopInCallsBackAsItSettlesAndAnAlertEmptiesOnlyOnceHidden) {
  engine::Node& panel = screen->AddChild("alert");
  auto& text = panel.AddChild("text").AddComponent<engine::Label>();
  panel.SetActive(false);
  bool called = false;
  framework::zr::Util::ShowAlert(panel, text, "Not enough gold", [&] { called = true; });
  EXPECT_TRUE(panel.ActiveSelf());
  EXPECT_EQ(text.Text(), "Not enough gold");
  // Three frames in, the panel has already grown beyond full size but the callback has not run.
  Seconds(0.05);
  EXPECT_FALSE(called);
  EXPECT_GT(panel.Scale().x, 1);
  // Four frames later, about 0.12 s in all, the callback has run while the panel is still larger
  // than 1. It therefore marks the end of the growth and not of the settling.
  Seconds(0.07);
  EXPECT_TRUE(called);
  EXPECT_GT(panel.Scale().x, 1) << "still settling";
  Seconds(0.2);
  EXPECT_FLOAT_EQ(panel.Scale().x, 1);
  bool closed = false;
  framework::zr::Util::HideAlert(panel, text, [&] { closed = true; });
  // Partway through the hide both text and panel must still be there, so the alert does not shrink
  // away blank. Text, visibility and callback are checked after 0.25 s in all.
  Seconds(0.15);
  EXPECT_EQ(text.Text(), "Not enough gold");
  EXPECT_TRUE(panel.ActiveSelf());
  Seconds(0.1);
  EXPECT_EQ(text.Text(), "");
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_TRUE(closed);
}

TEST_F(PopupAnimation, FitToParentCoversTheParentExactly) {
  engine::Node& parent = screen->AddChild("parent");
  parent.SetSize({600, 400});
  engine::Node& child = screen->AddChild("child");
  child.SetSize({100, 100});
  // The child starts under another parent, with another size and off centre, so parent, size and
  // position each have to change.
  child.SetAnchoredPosition({300, 200});
  framework::TransformUtils::FitToParent(child, parent);
  EXPECT_EQ(child.Parent(), &parent);
  EXPECT_EQ(child.Size(), (engine::Vec2{600, 400}));
  EXPECT_EQ(child.LocalPosition(), (engine::Vec2{0, 0}));
  framework::zr::Util::HideAllChildInParent(parent);
  EXPECT_FALSE(child.ActiveSelf());
}

}  // namespace
