// The welcome, help and hot-event popups: the welcome keeps its designed
// text without one from the server, the help always opens on its first page,
// and the hot event waits for its picture only when it has an address.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/popup_fixture.h"
#include "lobby/popups/popup_help_script.h"
#include "lobby/popups/popup_hot_event_script.h"
#include "lobby/popups/popup_welcome_script.h"

namespace {

using framework::RuntimeCachedData;
using lobby_testing::Priority;

// Opens each popup, acts on it through its buttons or handlers, and reads the result from named
// nodes in its tree. Help and hot event are opened through the registry, which shows the same
// object again on a later call, so a reference taken once stays good and leftovers of the previous
// showing can be checked. The welcome is loaded straight from its layout and takes its text from
// RuntimeCachedData, which has to be set before ShowPopup.
class SmallPopups : public lobby_testing::PopupFixture {};

TEST_F(SmallPopups, TheWelcomeShowsTheServersTextOrKeepsItsOwn) {
  auto& welcome = *engine::LayoutLoader::Global()
                       .Instantiate("ui/popup_welcome.xml", Screen())
                       .GetComponent<lobby::PopupWelcomeScript>();
  Frames(1);
  auto& text = *welcome.GetNode().FindDescendant("txtWelcome")->GetComponent<engine::Label>();
  // Read from the layout and not written out here, so the test survives a change of the design.
  // The fixture has cleared WelcomeMessage, so the first showing has no server text.
  const std::string designed = text.ShownText();
  welcome.ShowPopup(true);
  EXPECT_EQ(text.ShownText(), designed);
  RuntimeCachedData::WelcomeMessage = "Welcome back, <b>Lan</b>!";
  welcome.ShowPopup(true);
  Seconds(0.3);
  EXPECT_EQ(text.ShownText(), "Welcome back, <b>Lan</b>!") << "shown as sent";
  EXPECT_FLOAT_EQ(welcome.GetNode().FindDescendant("tranPopup")->Scale().x, 1);
  // A press anywhere closes it.
  welcome.GetNode().FindDescendant("btnCloseThis")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(welcome.GetNode().FindDescendant("goBackground")->ActiveSelf());
  RuntimeCachedData::WelcomeMessage.clear();
  // An empty message leaves the label alone and does not bring the designed text back, so the last
  // text sent is still there.
  welcome.ShowPopup(true);
  EXPECT_EQ(text.ShownText(), "Welcome back, <b>Lan</b>!");
}

TEST_F(SmallPopups, TheHelpAlwaysOpensOnItsFirstPage) {
  Registry().PopupHelp_ShowPopup(true, Priority::NORMAL);
  Frames(2);
  auto& help = Popup<lobby::PopupHelpScript>();
  ASSERT_GE(help.PageCount(), 3U);
  help.BtnTabCategoriesClicked(2);
  Seconds(0.3);
  engine::Node& pages = *help.GetNode().FindDescendant("pages");
  engine::Node& tabs = *help.GetNode().FindDescendant("tabs");
  // Index 2 alone has an active page, a white label and a selection mark at alpha 1. The mark's
  // node is not switched off on the other tabs; its alpha is 0.
  for (size_t i = 0; i < help.PageCount(); ++i) {
    EXPECT_EQ(pages.Child(i).ActiveSelf(), i == 2) << i;
    auto& label = *tabs.Child(i).Find("text")->GetComponent<engine::Label>();
    EXPECT_EQ(label.GetColor() == engine::Color::White(), i == 2) << i;
    EXPECT_FLOAT_EQ(tabs.Child(i).Find("selected")->GetComponent<engine::CanvasGroup>()->Alpha(),
                    i == 2 ? 1 : 0);
  }
  help.GetNode().FindDescendant("btnClose")->GetComponent<engine::Button>()->Click();
  EXPECT_FALSE(help.GetNode().ActiveSelf());
  // The popup was closed on page 2 and is the same object, so it would still be there if opening
  // did not reset the selection.
  Registry().PopupHelp_ShowPopup(true, Priority::NORMAL);
  EXPECT_EQ(help.Selected(), 0);
  EXPECT_TRUE(pages.Child(0).ActiveSelf());
}

TEST_F(SmallPopups, TheHotEventWaitsForItsPictureOnlyWithAnAddress) {
  Registry().PopupHotEvent_ShowPopup(true, 3, "", Priority::NORMAL);
  Frames(2);
  auto& hot = Popup<lobby::PopupHotEventScript>();
  EXPECT_FALSE(hot.GetNode().FindDescendant("goLoading")->ActiveSelf());
  EXPECT_FALSE(hot.GetNode().FindDescendant("imgArtwork")->ActiveSelf());
  // An address that never answers leaves the spinner turning.
  Registry().PopupHotEvent_ShowPopup(true, 3, "http://127.0.0.1:9/hot.png", Priority::NORMAL);
  Seconds(0.3);
  EXPECT_TRUE(hot.GetNode().FindDescendant("goLoading")->ActiveSelf());
  // No frame is stepped before the check: the call itself stops the spinner, although the picture
  // it was waiting for never came.
  Registry().PopupHotEvent_ShowPopup(true, 3, "", Priority::NORMAL);
  EXPECT_FALSE(hot.GetNode().FindDescendant("goLoading")->ActiveSelf()) << "nothing to wait for any more";
  hot.BtnJoinOkClicked();
  EXPECT_FALSE(hot.GetNode().FindDescendant("goBackground")->ActiveSelf());
}

}  // namespace

namespace {

TEST_F(SmallPopups, TheHelpIsAlsoALobbyScreenThatGoesBack) {
  engine::Node& screens = Screen().AddChild("Screens");
  auto& manager = screens.AddComponent<framework::UIScreenManager>();
  auto& help = *engine::LayoutLoader::Global()
                    .Instantiate("ui/popup_help.xml", screens)
                    .GetComponent<lobby::PopupHelpScript>();
  Frames(2);
  // Moves off the first page before the screen is shown, so that the 0 below can only come from
  // ShowScreen opening it afresh.
  help.BtnTabCategoriesClicked(3);
  manager.ShowScreen(framework::EScreenName::HELP_PANEL);
  EXPECT_TRUE(help.GetNode().ActiveSelf());
  EXPECT_EQ(help.Selected(), 0);
  EXPECT_EQ(manager.GetLastScreen(), &help);
  // The close handler serves both uses: here it also takes the popup off the manager's stack,
  // which is left empty.
  help.BtnCloseClicked();
  EXPECT_EQ(manager.StackSize(), 0U);
  EXPECT_FALSE(help.GetNode().ActiveSelf());
}

}  // namespace
