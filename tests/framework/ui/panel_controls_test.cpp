// The panels' own controls: the button that answers with its size, the
// toggle tab and the opening list entry.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/toggle.h"
#include "framework/ui/accodion_item.h"
#include "framework/ui/shell_fixture.h"
#include "framework/ui/ui_button.h"

namespace {

// Builds each control from a short piece of markup, then drives it through pointer handlers or its
// toggle and waits for the animation before reading scale, visibility or height. Load writes the
// markup to a numbered temporary file, so these tests also cover how attributes such as feedback
// and on-change connect the components.
struct PanelControls : testing_support::ShellFixture {
  engine::Node& Load(const std::string& xml) {
    static int files = 0;
    std::string path = ::testing::TempDir() + "/panel_controls_" + std::to_string(++files) + ".xml";
    std::ofstream(path) << xml;
    return engine::LayoutLoader::Global().Instantiate(path, Screen());
  }
};

TEST_F(PanelControls, AFeedbackButtonGrowsUnderThePointerAndShrinksWhenPressed) {
  struct Case {
    float width, grown;
  };
  // The growth depends on the width: a 500-wide button grows by 10% to 550, a 900-wide one by 5%
  // to 945.
  for (Case c : {Case{500, 1.1f}, Case{900, 1.05f}}) {
    engine::Node& node = Load("<button name=\"buy\" text=\"Buy\" size=\"" + std::to_string(c.width) +
                              " 120\" feedback=\"true\"/>");
    // The attribute feedback="true" has to produce a UIButton in place of a plain Button. It is
    // looked up by its base type, and the cast gives null if the attribute had no effect.
    auto* button = dynamic_cast<framework::UIButton*>(node.GetComponent<engine::Button>());
    ASSERT_NE(button, nullptr);
    int clicks = 0;
    button->AddListener([&] { ++clicks; });
    Frames(1);
    button->OnPointerEnter({});
    Seconds(0.15);
    EXPECT_NEAR(node.Scale().x, c.grown, 1e-4);
    // The pointer is still over the button, yet the pressed size of 0.9 wins over the hover size.
    button->OnPointerDown({});
    Seconds(0.15);
    EXPECT_NEAR(node.Scale().x, 0.9f, 1e-4);
    button->OnPointerUp({});
    // Release and click are sent as two separate calls. The button settles at 1 and not at its
    // hover size, even though no pointer exit was sent, and the listener runs once.
    button->OnPointerClick({});
    Seconds(0.15);
    EXPECT_NEAR(node.Scale().x, 1, 1e-4);
    EXPECT_EQ(clicks, 1);
    // Disabled while at rest, so any change of scale after the next pointer enter would come from
    // the disabled button.
    button->SetInteractable(false);
    button->OnPointerEnter({});
    Seconds(0.15);
    EXPECT_NEAR(node.Scale().x, 1, 1e-4) << "a disabled button keeps still";
    node.DestroyNow();
  }
}

TEST_F(PanelControls, AToggleTabShowsItsPageOnlyWhileOn) {
  engine::Node& node = Load(
      "<node name=\"tabs\" size=\"800 600\"><toggle-group>"
      "<toggle name=\"first\" text=\"First\" on=\"true\" on-change=\"ToggleTab.OnToggleChange\">"
      "<image name=\"bg\" sprite=\"ui/tab_on\"/><component type=\"ToggleTab\" background=\"bg\" "
      "content=\"PageOne\"/></toggle>"
      "<toggle name=\"second\" text=\"Second\" on-change=\"ToggleTab.OnToggleChange\">"
      "<image name=\"bg\" sprite=\"ui/tab_on\"/><component type=\"ToggleTab\" background=\"bg\" "
      "content=\"PageTwo\"/></toggle>"
      "</toggle-group><node name=\"PageOne\"/><node name=\"PageTwo\" active=\"false\"/></node>");
  // Lets the tabs start before one of them is switched.
  Frames(1);
  // Only the second toggle is set. The group switches the first one off, and that tab's own change
  // call then hides PageOne and clears its background.
  node.FindDescendant("second")->GetComponent<engine::Toggle>()->SetIsOn(true);
  EXPECT_TRUE(node.FindDescendant("PageTwo")->ActiveSelf());
  EXPECT_FALSE(node.FindDescendant("PageOne")->ActiveSelf());
  // The background of a tab that is off becomes transparent through its alpha, 0 against 1 for the
  // chosen tab.
  EXPECT_EQ(node.FindDescendant("first")->Find("bg")->GetComponent<engine::Image>()->Alpha(), 0);
  EXPECT_EQ(node.FindDescendant("second")->Find("bg")->GetComponent<engine::Image>()->Alpha(), 1);
  // The chosen tab's label turns dark grey, 50 of 255 in each channel, or about 0.196, at full
  // opacity.
  EXPECT_EQ(node.FindDescendant("second")->Find("label")->GetComponent<engine::Label>()->GetColor(),
            (engine::Color{50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}));
}

TEST_F(PanelControls, AnEntryOpensToItsParentsHeightAndCloses) {
  engine::Node& node = Load(
      "<column name=\"list\" size=\"600 700\"><toggle name=\"entry\" text=\"Rules\">"
      "<component type=\"AccodionItem\"/></toggle></column>");
  // The markup declares no LayoutElement, so it has to come along with the toggle or the
  // AccodionItem.
  auto* element = node.FindDescendant("entry")->GetComponent<engine::LayoutElement>();
  ASSERT_NE(element, nullptr);
  node.FindDescendant("entry")->GetComponent<engine::Toggle>()->SetIsOn(true);
  // Partway through the opening, the height must lie strictly between 0 and 700, which shows that
  // it grows over time and does not jump.
  Seconds(0.15);
  EXPECT_GT(element->PreferredHeight(), 0);
  EXPECT_LT(element->PreferredHeight(), 700);
  Seconds(0.2);
  // The target is the height of the parent column, 700 from its size "600 700", reached within
  // 0.35 s of switching on.
  EXPECT_FLOAT_EQ(element->PreferredHeight(), 700);
  node.FindDescendant("entry")->GetComponent<engine::Toggle>()->SetIsOn(false);
  Seconds(0.35);
  // Closing ends at kNone and not at 0, so the entry no longer asks for a height of its own.
  EXPECT_FLOAT_EQ(element->PreferredHeight(), engine::LayoutElement::kNone);
}

}  // namespace
