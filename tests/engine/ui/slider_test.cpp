#include "engine/ui/slider.h"

#include <vector>

#include "engine/ui/controls_fixture.h"

using namespace engine;

namespace {

struct Sliders : testing_support::Controls {
  Slider& volume = Get<Slider>("volume");  // 0 to 10, whole numbers, at 5
  Slider& health = Get<Slider>("health");  // a bar at 0.3
  std::vector<float> changes;
};

TEST_F(Sliders, SettingFiresOnlyWhenTheKeptValueChanges) {
  volume.AddListener([this](float value) { changes.push_back(value); });
  struct Case {
    float set, kept;
    bool fires;
  } cases[] = {
      {5, 5, false},     // as it is
      {5.2f, 5, false},  // rounds back to the same
      {7.6f, 8, true},   //
      {42, 10, true},    // clamped
      {11, 10, false},   // clamped to the same
      {-3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.set);
    size_t before = changes.size();
    volume.SetValue(c.set);
    EXPECT_EQ(volume.Value(), c.kept);
    EXPECT_EQ(changes.size(), before + (c.fires ? 1 : 0));
  }
  volume.SetValueWithoutNotify(3);
  EXPECT_EQ(volume.Value(), 3);
  volume.SetRange(4, 6);  // the value had to move: that is a change
  EXPECT_EQ(volume.Value(), 4);
  EXPECT_EQ(changes.back(), 4);
}

TEST_F(Sliders, APressOnTheTrackAndADragMoveIt) {
  volume.AddListener([this](float value) { changes.push_back(value); });
  Node& node = volume.GetNode();  // 600 wide
  Tap(At(node, {-180, 0}));       // a fifth of the way
  EXPECT_EQ(volume.Value(), 2);
  Drag(At(node, {-180, 0}), At(node, {400, 0}));  // past the end
  EXPECT_EQ(volume.Value(), 10);
  EXPECT_EQ(changes.front(), 2);
  EXPECT_EQ(changes.back(), 10);
  // The knob and the fill follow.
  EXPECT_EQ(node.Find("knob")->LayoutIfAny()->anchor_min.x, 1);
  EXPECT_EQ(node.Find("fill")->LayoutIfAny()->anchor_max.x, 1);
}

TEST_F(Sliders, AVerticalSliderGrowsUpwards) {
  Slider& pitch = Get<Slider>("pitch");  // 0 to 1, 400 high
  Tap(At(pitch.GetNode(), {0, 100}));
  EXPECT_NEAR(pitch.Value(), 0.75f, 0.01f);
  EXPECT_NEAR(pitch.GetNode().Find("fill")->LayoutIfAny()->anchor_max.y, 0.75f, 0.01f);
}

TEST_F(Sliders, AGrabbedKnobDoesNotJumpToTheFinger) {
  Node& node = volume.GetNode();               // 600 wide, at 5: the knob's centre is the slider's
  Drag(At(node, {30, 0}), At(node, {90, 0}));  // held right of its centre, moved by a tenth
  EXPECT_EQ(volume.Value(), 6);
}

TEST_F(Sliders, ABarShowsProgressAndIgnoresThePointer) {
  EXPECT_FLOAT_EQ(health.NormalizedValue(), 0.3f);
  EXPECT_EQ(health.GetNode().Find("knob"), nullptr);
  Tap(At(health.GetNode(), {150, 0}));
  EXPECT_FLOAT_EQ(health.Value(), 0.3f);
  volume.SetInteractable(false);
  EXPECT_FALSE(volume.GetNode().Find("knob")->ActiveSelf());
  Tap(At(volume.GetNode(), {250, 0}));
  EXPECT_EQ(volume.Value(), 5);
  health.SetValue(0);
  EXPECT_FALSE(health.GetNode().Find("fill")->ActiveSelf());
}

}  // namespace
