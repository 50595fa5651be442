#include "engine/ui/dropdown.h"

#include <string>
#include <vector>

#include "engine/ui/controls_fixture.h"
#include "engine/ui/dropdown_list.h"
#include "engine/ui/label.h"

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
    return node && node->ActiveInHierarchy() ? node->GetComponent<DropdownList>() : nullptr;
  }
  // The design position of the row that shows an option.
  Vec2 Row(int option) {
    DropdownList* list = List();
    Node& row = *list->GetNode().Find("panel/row" + std::to_string(option - list->FirstShown()));
    return At(row);
  }
};

TEST_F(Dropdowns, ValueFiresOnlyOnChangeAndTheCaptionFollows) {
  EXPECT_EQ(Caption(), "English");
  language.SetValue(0);
  language.SetValue(7);  // clamped to the last
  EXPECT_EQ(language.Value(), 2);
  EXPECT_EQ(Caption(), "Français");
  language.SetValueWithoutNotify(1);
  EXPECT_EQ(changes, (std::vector<int>{2}));
  language.SetOptionText(1, "Vietnamese");
  EXPECT_EQ(Caption(), "Vietnamese");
  language.ClearOptions();
  EXPECT_EQ(language.Value(), 0);
  EXPECT_EQ(Caption(), "");
  language.AddOptions({"A", "B"});
  EXPECT_EQ(Caption(), "A");
  EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Dropdowns, AChoiceInTheOpenListSetsTheValueAndClosesIt) {
  Tap(At(language.GetNode()));
  ASSERT_NE(List(), nullptr);
  EXPECT_TRUE(language.IsExpanded());
  Tap(Row(2));
  EXPECT_EQ(changes, (std::vector<int>{2}));
  EXPECT_FALSE(language.IsExpanded());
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
  EXPECT_EQ(list->FirstShown(), 0);
  Node& panel = *list->GetNode().Find("panel");
  float row = 104;                                         // the dropdown's height
  Drag(At(panel, {0, -row}), At(panel, {0, 2.5f * row}));  // up by three rows and a half
  EXPECT_EQ(list->FirstShown(), 3);
  host.Events().Scroll(Screen(At(panel)), -100);  // far down: stops at the end
  EXPECT_EQ(list->FirstShown() + list->ShownRows(), 46);
  EXPECT_TRUE(language.IsExpanded());  // scrolling is not a choice
  Tap(Row(45));
  EXPECT_EQ(language.Value(), 45);
  EXPECT_EQ(changes, (std::vector<int>{45}));
}

}  // namespace
