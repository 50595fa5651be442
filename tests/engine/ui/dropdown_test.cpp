/*
 * Drives the language dropdown of the shared screen by calls and by taps, and checks its value,
 * caption and list. The fixture's listener appends each announced value to changes, so a test can
 * tell a change that was announced from one made quietly. Opening the dropdown puts a node named
 * language_list under the canvas, and List and Row look it up at each call because it goes away
 * after closing.
 */
#include "engine/ui/dropdown.h"

#include <string>
#include <vector>

#include "engine/ui/controls_fixture.h"
#include "engine/ui/dropdown_list.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"

using namespace engine;

namespace {

struct Dropdowns : testing_support::Controls {
  Dropdown& language = Get<Dropdown>("language");  // English, Tiếng Việt, Français
  std::vector<int> changes;
  Dropdowns() {
    language.AddListener([this](int value) { changes.push_back(value); });
  }
  std::string Caption() { return language.GetNode().Find("caption")->GetComponent<Label>()->Text(); }
  DropdownList* List() {
    Node* node = canvas->FindDescendant("language_list");
    // A closed list can still be in the tree until a later frame, so an inactive node counts as no
    // list.
    return node && node->ActiveInHierarchy() ? node->GetComponent<DropdownList>() : nullptr;
  }
  // The design position of the row of an option.
  Vec2 Row(int option) {
    // Rows are named by option index from 0. The list must be open, since List() gives null
    // otherwise.
    return At(*List()->GetNode().Find("panel/viewport/content/row" + std::to_string(option)));
  }
};

TEST_F(Dropdowns, ValueFiresOnlyOnChangeAndTheCaptionFollows) {
  EXPECT_EQ(Caption(), "English");
  language.SetValue(0);
  language.SetValue(7);  // clamped to the last
  EXPECT_EQ(language.Value(), 2);
  EXPECT_EQ(Caption(), "Français");
  language.SetValueWithoutNotify(1);
  // One entry: setting 0 changed nothing, 7 was clamped to 2 and announced, and the quiet set to 1
  // told nobody.
  EXPECT_EQ(changes, (std::vector<int>{2}));
  language.SetOptionText(1, "Vietnamese");
  EXPECT_EQ(Caption(), "Vietnamese");
  language.ClearOptions();
  EXPECT_EQ(language.Value(), 0);
  EXPECT_EQ(Caption(), "");
  language.AddOptions({"A", "B"});
  EXPECT_EQ(Caption(), "A");
  // Clearing took the value from 1 to 0 and adding options renewed the caption, yet neither is
  // announced as a change.
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Dropdowns, AChoiceInTheOpenListSetsTheValueAndClosesIt) {
  Tap(At(language.GetNode()));
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(language.IsExpanded());
  Tap(Row(2));
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_FALSE(language.IsExpanded());
  // The node is removed by a later frame, not at the moment of choosing.
  host.Frame(kFrame);
  EXPECT_EQ(canvas->FindDescendant("language_list"), nullptr);

  // A press outside closes it without a choice.
  Tap(At(language.GetNode()));
  ASSERT_TRUE(language.IsExpanded());
  Tap({800, -450});
  EXPECT_FALSE(language.IsExpanded());
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Dropdowns, ALongListScrollsByDragAndWheel) {
  language.ClearOptions();
  std::vector<std::string> countries;
  for (int i = 0; i < 46; ++i) countries.push_back("Country " + std::to_string(i));
  language.AddOptions(countries);
  Tap(At(language.GetNode()));
  DropdownList* list = List();
  ASSERT_NE(list, nullptr);
  ScrollView& view = *list->View();
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 1);  // the top
  Node& panel = *list->GetNode().Find("panel");
  float row = 104;  // the dropdown's height
  // The pointer moves up by two rows, from 104 below the panel's centre to 104 above it. That
  // pulls later rows into view, so the position falls from 1 at the top towards 0 at the bottom.
  Drag(At(panel, {0, -row}), At(panel, {0, row}));
  for (int i = 0; i < 60; ++i) host.Frame(kFrame);  // the flick runs out
  EXPECT_LT(view.VerticalPosition(), 1);
  EXPECT_TRUE(language.IsExpanded());             // scrolling is not a choice
  host.Events().Scroll(Screen(At(panel)), -100);  // far down: stops at the end
  host.Frame(kFrame);
  EXPECT_FLOAT_EQ(view.VerticalPosition(), 0);
  // The last of 46 rows, counted from 0, can be tapped because the list now stands at its end.
  Tap(Row(45));
  EXPECT_EQ(language.Value(), 45);
  EXPECT_EQ(changes, (std::vector<int>{45}));
}

TEST_F(Dropdowns, OpensWithTheChosenOptionInView) {
  language.ClearOptions();
  for (int i = 0; i < 46; ++i) language.AddOption("Country " + std::to_string(i));
  // Set quietly, so that changes stays empty unless the tap below announces something.
  language.SetValueWithoutNotify(30);
  Tap(At(language.GetNode()));
  Tap(Row(30));  // a row scrolled out of view could not be pressed
  EXPECT_FALSE(language.IsExpanded());
  EXPECT_TRUE(changes.empty());  // it was the value already
  EXPECT_EQ(language.Value(), 30);
}

}  // namespace
