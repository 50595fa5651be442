// What screens say and how their popups come and go: notices only with
// text, the codes 2 and 3 confirm, the pop-in alert, popup styles, and the
// older animated panel.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/anim/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/dialog_ex_view_script.h"
#include "framework/ui/notices.h"
#include "framework/ui/pop_in_alert.h"
#include "framework/ui/popup_show_hide.h"
#include "framework/ui/popup_view_script.h"
#include "framework/ui/shell_fixture.h"
#include "framework/ui/shortage_confirm.h"
#include "framework/ui/ui_dialog.h"

namespace {

using framework::PopupViewScript;
using framework::ShortageConfirm;

// Covers the layer through which screens talk to the player, from the notice and confirm helpers
// to the shortage dialogs, the pop-in alert and two kinds of animated panel. Message tests look at
// the dialogs and notice text that appear in the shell, while panel tests write a small layout to
// a temporary file and load it with Load. The shortage handlers sit in shared state reached
// through Current, so a test sets them before calling Show and the fixture clears them afterwards.
struct Messages : testing_support::ShellFixture {
  Messages() { shell = &OpenShell(); }
  // The handlers capture a test's local string by reference, so they must not stay behind for the
  // next test.
  ~Messages() override { ShortageConfirm::Current() = {}; }
  PopupViewScript* Dialog() {
    auto open = runtime().FindAll<PopupViewScript>();
    // Null stands for "no dialog open", which several tests check for.
    return open.empty() ? nullptr : open.front();
  }
  std::string Notice() {
    return shell->FindDescendant("Notify")->Find("text")->GetComponent<engine::Label>()->Text();
  }
  engine::Node& Load(const std::string& xml) {
    // The counter is static so that layouts from different tests in one run get different file
    // names.
    static int files = 0;
    std::string path = ::testing::TempDir() + "/messages_" + std::to_string(++files) + ".xml";
    // The stream is a temporary and closes at the end of this statement, so the whole file is on
    // disk before the loader opens it.
    std::ofstream(path) << xml;
    return engine::LayoutLoader::Global().Instantiate(path, Screen());
  }
  engine::Node* shell = nullptr;
};

TEST_F(Messages, NothingToSayShowsNothing) {
  // The result tells whether anything was shown. Empty text is refused by all three calls, even
  // when Confirm is given an action.
  EXPECT_FALSE(framework::Notices::Notify(""));
  EXPECT_FALSE(framework::Notices::Alert(""));
  EXPECT_FALSE(framework::Notices::Confirm("", [] {}));
  EXPECT_EQ(Dialog(), nullptr);
  EXPECT_TRUE(framework::Notices::Notify("Saved"));
  EXPECT_EQ(Notice(), "Saved");
  EXPECT_TRUE(framework::Notices::Confirm("Leave the room?", [] {}));
  EXPECT_TRUE(Dialog()->ButtonCancel->GetNode().ActiveSelf());
}

TEST_F(Messages, ShortagesOfferTheirWayOutAndOtherRefusalsTheirText) {
  // Every handler appends to this string, so it records the order of the calls as well as their
  // number.
  std::string went;
  ShortageConfirm::Current().top_up = [&] { went += "top-up "; };
  ShortageConfirm::Current().shop = [&](int category) { went += "shop " + std::to_string(category) + " "; };
  ShortageConfirm::Options options;
  options.shop_category = 4;
  options.shop_label = "Go SHOP";
  options.before_leaving = [&] { went += "left "; };
  // Code 0 is no refusal: nothing is shown and false is returned, although a text was passed.
  EXPECT_FALSE(ShortageConfirm::Show(0, "fine", options));
  ASSERT_TRUE(ShortageConfirm::Show(2, "Not enough rubies", options));
  auto label = [](engine::Handle<engine::Button>& button) {
    return button->GetNode().GetComponentInChildren<engine::Label>(true)->Text();
  };
  EXPECT_EQ(label(Dialog()->ButtonOk), "PURCHASE");
  // The new dialog's buttons need a frame to start before a click reaches them.
  Frames(1);
  Dialog()->ButtonOk->Click();
  // No frame has run since the click, so Dialog() must already find this new dialog and not the
  // one just pressed.
  ASSERT_TRUE(ShortageConfirm::Show(3, "Not enough arrows", options));
  EXPECT_EQ(label(Dialog()->ButtonOk), "Go SHOP");
  Frames(1);
  Dialog()->ButtonOk->Click();
  // before_leaving runs ahead of each destination: "left" then "top-up" for code 2, "left" then
  // "shop 4" for code 3, with 4 taken from shop_category.
  EXPECT_EQ(went, "left top-up left shop 4 ");
  Frames(1);
  // Other codes show their text without offering a way out: as a notice by default, or as a dialog
  // when the fallback is Alert.
  EXPECT_TRUE(ShortageConfirm::Show(7, "Sold out"));
  EXPECT_EQ(Notice(), "Sold out");
  EXPECT_EQ(Dialog(), nullptr);
  options.fallback = ShortageConfirm::Fallback::Alert;
  EXPECT_TRUE(ShortageConfirm::Show(7, "Sold out", options));
  EXPECT_EQ(Dialog()->txt_Content->Text(), "Sold out");
}

TEST_F(Messages, APopInAlertTakesItsTextAndActionAtEachShow) {
  auto& alert = *engine::LayoutLoader::Global()
                     .Instantiate("ui/pop_in_alert.xml", Screen())
                     .GetComponent<framework::PopInAlert>();
  engine::Node& node = alert.GetNode();
  std::string done;
  alert.Show("Sell the bow?", "Sell", [&] { done += "sold "; });
  // Shown again while still open. The second text and action replace the first, so the click below
  // runs "hat" and not "sold".
  alert.Show("Sell the hat?", "Sell", [&] { done += "hat "; });
  EXPECT_TRUE(node.ActiveSelf());
  EXPECT_EQ(node.Find("text")->GetComponent<engine::Label>()->Text(), "Sell the hat?");
  node.Find("ok")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(done, "hat ");
  Seconds(0.3);
  EXPECT_FALSE(node.ActiveSelf());
  // The text is emptied by the time the alert is hidden, so a later show starts blank.
  EXPECT_EQ(node.Find("text")->GetComponent<engine::Label>()->Text(), "");
}

TEST_F(Messages, EachPopupStyleComesAndGoes) {
  struct Case {
    const char* style;
    double seconds;  // until it is in place
  };
  // The animated styles get 0.3 s to finish. The other two get no time beyond the single frame
  // that follows.
  for (Case c : {Case{"animator", 0.3}, Case{"scale", 0.3}, Case{"instant", 0}, Case{"active", 0}}) {
    SCOPED_TRACE(c.style);
    // Only the animator style needs an Animator and a CanvasGroup on the panel. The conversion to
    // std::string makes the comparison one of text and not of pointers.
    std::string extra =
        std::string(c.style) == "animator"
            ? "<component type=\"Animator\" file=\"anims/popup.xml\"/><component type=\"CanvasGroup\"/>"
            : "";
    engine::Node& node = Load(std::string("<panel name=\"popup\" size=\"600 400\">") + extra +
                              "<component type=\"PopupShowHide\" style=\"" + c.style + "\"/></panel>");
    auto* popup = node.GetComponent<framework::PopupShowHide>();
    int shown = 0, hidden = 0;
    popup->Show([&] { ++shown; });
    Seconds(c.seconds);
    Frames(1);
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(node.ActiveInHierarchy());
    EXPECT_FLOAT_EQ(node.Scale().x, 1);
    popup->Hide([&] { ++hidden; });
    Seconds(c.seconds);
    Frames(1);
    EXPECT_EQ(hidden, 1);
    // Styles differ in how they hide: the node may be switched off or stay active but collapsed,
    // and either is accepted.
    EXPECT_TRUE(!node.ActiveSelf() || node.IsCollapsed()) << "out of sight";
    node.DestroyNow();
  }
}

TEST_F(Messages, TheOlderPanelPlaysItsStatesAndHidesAtTheEnd) {
  engine::Node& node = Load(
      "<panel name=\"old\" size=\"600 400\"><component type=\"Animator\" file=\"anims/dialog.xml\"/>"
      "<component type=\"CanvasGroup\"/><component type=\"UIDialog\"/></panel>");
  auto* dialog = node.GetComponent<framework::UIDialog>();
  // The panel starts inactive, so Show(true) has to activate the node itself before its state can
  // play.
  node.SetActive(false);
  dialog->Show(true);
  EXPECT_TRUE(node.ActiveSelf());
  // isAnimated is false while a state is still playing and true once it has finished: false right
  // after Show, true 0.35 s later, and true again when the hide is done.
  EXPECT_FALSE(dialog->isAnimated());
  Seconds(0.35);
  EXPECT_TRUE(dialog->isAnimated());
  dialog->Show(false);
  Seconds(0.3);
  EXPECT_TRUE(dialog->isAnimated());
  EXPECT_FALSE(node.ActiveSelf());
}

}  // namespace
