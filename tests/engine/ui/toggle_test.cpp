/*
 * Checks toggles through their setters and through taps, alone, in groups and as clones. Listeners
 * write each change to one list in the order heard, so a test can tell a silent change from a
 * reported one and see which toggle of a group changed first. The look is checked apart from the
 * value, by the check mark, the knob's anchor or the label's colour.
 */
#include "engine/ui/toggle.h"

#include <string>
#include <vector>

#include "engine/scene/layout_loader.h"
#include "engine/ui/controls_fixture.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle_group.h"

using namespace engine;

namespace {

struct Toggles : testing_support::Controls {
  Toggle& sound = Get<Toggle>("sound");
  Toggle& first = Get<Toggle>("first");
  Toggle& second = Get<Toggle>("second");
  std::vector<std::string> changes;
  // The listener keeps its own copy of the name, since it runs long after this function has
  // returned; an entry reads like "sound off".
  void Record(Toggle& toggle) {
    std::string name = toggle.GetNode().Name();
    toggle.AddListener([this, name](bool on) { changes.push_back(name + (on ? " on" : " off")); });
  }
  // Reads the check mark's own active flag, whatever its parents' state.
  bool CheckShown(Toggle& toggle) { return toggle.GetNode().Find("box/check")->ActiveSelf(); }
};

TEST_F(Toggles, ChangesFireOnceInsideTheCallAndOnlyOnChange) {
  Record(sound);
  EXPECT_TRUE(sound.IsOn());
  EXPECT_EQ(sound.Text(), "Sound");
  sound.SetIsOn(true);
  EXPECT_TRUE(changes.empty());
  sound.SetIsOn(false);
  EXPECT_EQ(changes, (std::vector<std::string>{"sound off"}));
  EXPECT_FALSE(CheckShown(sound));
  sound.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(CheckShown(sound));
  EXPECT_EQ(changes.size(), 1u);
  // The silent call above turned the toggle on again, so this tap turns it off and the same entry
  // appears a second time.
  Tap(At(sound.GetNode()));
  EXPECT_EQ(changes, (std::vector<std::string>{"sound off", "sound off"}));
  sound.SetInteractable(false);
  Tap(At(sound.GetNode()));
  EXPECT_FALSE(sound.IsOn());
}

TEST_F(Toggles, ASwitchMovesItsKnobAndShowsNoCheck) {
  Toggle& music = Get<Toggle>("music");
  Node& knob = *music.GetNode().Find("box/knob");
  EXPECT_EQ(knob.LayoutIfAny()->anchor_min.x, 0);
  Tap(At(music.GetNode()));
  EXPECT_TRUE(music.IsOn());
  // The knob moves by its anchor, from the left edge at 0 to the right edge at 1.
  EXPECT_EQ(knob.LayoutIfAny()->anchor_min.x, 1);
  EXPECT_FALSE(CheckShown(music));
}

TEST_F(Toggles, AGroupKeepsExactlyOneOn) {
  Record(first);
  Record(second);
  Tap(At(second.GetNode()));
  // The toggle that gives way reports first, so a listener hearing "second on" has already heard
  // "first off".
  EXPECT_EQ(changes, (std::vector<std::string>{"first off", "second on"}));
  Tap(At(second.GetNode()));  // the one that is on stays on
  first.SetIsOn(false);
  EXPECT_TRUE(second.IsOn());
  EXPECT_EQ(changes.size(), 2u);
  auto& group = Get<ToggleGroup>("tabs");
  // Only now may the tap that was ignored above turn the last toggle off and leave the group
  // empty.
  group.SetAllowSwitchOff(true);
  Tap(At(second.GetNode()));
  EXPECT_FALSE(group.AnyTogglesOn());
}

TEST_F(Toggles, AGroupMendsSeveralOnAtStart) {
  Node& holder = screen->AddChild("holder");
  // The holder stays inactive while it is filled, so both toggles can be on together; once it is
  // active, the group keeps the first and turns the other off.
  holder.SetActive(false);
  holder.AddComponent<ToggleGroup>();
  std::vector<Toggle*> toggles;
  for (const char* name : {"a", "b"}) {
    toggles.push_back(&holder.AddChild(name).AddComponent<Toggle>());
    toggles.back()->SetIsOnWithoutNotify(true);  // not in the group yet
  }
  holder.SetActive(true);
  host.Frame(kFrame);
  EXPECT_TRUE(toggles[0]->IsOn());
  EXPECT_FALSE(toggles[1]->IsOn());
}

TEST_F(Toggles, AClonedToggleHasItsOwnPartsGroupAndNoListeners) {
  Record(first);
  Node& made = LayoutLoader::Clone(Get<ToggleGroup>("tabs").GetNode(), *screen);
  host.Frame(kFrame);
  auto* copy = made.FindDescendant("second")->GetComponent<Toggle>();
  // Turning on the copy's second must turn off the copy's first and not the original's, which
  // shows that the copy answers to its own group.
  copy->SetIsOn(true);
  EXPECT_TRUE(copy->GetNode().Find("box/check")->ActiveSelf());
  EXPECT_EQ(copy->Group(), made.GetComponent<ToggleGroup>());
  EXPECT_FALSE(made.FindDescendant("first")->GetComponent<Toggle>()->IsOn());
  EXPECT_TRUE(first.IsOn());  // the original group is untouched
  EXPECT_TRUE(CheckShown(first));
  EXPECT_TRUE(changes.empty());
}

}  // namespace

TEST_F(Toggles, ATabShowsItsStateByItsLabelsColourAndHasNoCheckMark) {
  Toggle& tab_a = Get<Toggle>("tab_a");
  Toggle& tab_b = Get<Toggle>("tab_b");
  auto label_colour = [](Toggle& toggle) {
    return toggle.GetNode().Find("label")->GetComponent<Label>()->GetColor();
  };
  EXPECT_FALSE(CheckShown(tab_a));
  // Both colours are read before the switch, as the tabs must have exchanged them afterwards.
  Color on = label_colour(tab_a), off = label_colour(tab_b);
  EXPECT_NE(on, off);
  tab_b.SetIsOn(true);
  EXPECT_EQ(label_colour(tab_a), off);
  EXPECT_EQ(label_colour(tab_b), on);
}
