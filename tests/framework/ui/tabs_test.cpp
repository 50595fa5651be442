// Tab buttons and the tab strip: how a chosen tab looks, choosing by a
// press, re-choosing, and the news dot.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/button_tab.h"
#include "framework/ui/shell_fixture.h"
#include "framework/ui/tab_strip.h"

namespace {

// Lays out a strip of tabs from XML written on the spot and checks it through the labels, pictures
// and listener calls it produces. Strip composes the markup, Load turns it into live nodes under
// the fixture's screen, and Name reaches a tab's label for the assertions. Tab order in the list
// is the index that Select, Selected, ShowNotice and the listeners use, so "two" in {"one", "two"}
// is 1.
struct Tabs : testing_support::ShellFixture {
  // A strip of tabs as a layout makes them: a button with its backdrop
  // picture first, its name and a news dot.
  engine::Node& Strip(std::initializer_list<const char*> names, bool ignore_reselect = true) {
    std::string xml = "<row name=\"tabs\" spacing=\"10\">";
    for (const char* name : names)
      xml += std::string("<button name=\"") + name +
             "\" sprite=\"ui/tab_off\" pressed=\"\"><image name=\"bg\" sprite=\"ui/tab_off\"/>" +
             "<label name=\"name\" text=\"" + name +
             "\"/><image name=\"notice\" sprite=\"ui/badge\" active=\"false\"/>" +
             "<component type=\"ButtonTab\" off=\"ui/tab_off\" on=\"ui/tab_on\" off-color=\"cream\" "
             "on-color=\"ink\"/></button>";
    xml += std::string("<component type=\"TabStrip\" ignore-reselect=\"") +
           (ignore_reselect ? "true" : "false") + "\"/></row>";
    return Load(xml);
  }
  engine::Node& Load(const std::string& xml) {
    static int files = 0;
    // The counter gives each layout of this process a path of its own, so the second pass of a
    // looping test does not overwrite the first one's file.
    std::string path = ::testing::TempDir() + "/tabs_" + std::to_string(++files) + ".xml";
    // The stream is a temporary: it is flushed and closed at the end of this statement, before the
    // loader opens the path.
    std::ofstream(path) << xml;
    return engine::LayoutLoader::Global().Instantiate(path, Screen());
  }
  static engine::Label& Name(engine::Node& strip, const char* tab) {
    return *strip.Find(tab)->Find("name")->GetComponent<engine::Label>();
  }
};

TEST_F(Tabs, TheChosenTabShoutsAndTheOthersSpeakSoftly) {
  engine::Node& strip = Strip({"SETTINGS", "mail"});
  engine::Label& settings = Name(strip, "SETTINGS");
  engine::Label& mail = Name(strip, "mail");
  // Nothing has been selected yet, so the first tab starts out chosen. The case comes from the
  // state, not the layout: "mail" reads "Mail" while unchosen and "MAIL" once chosen.
  EXPECT_EQ(mail.Text(), "Mail");
  EXPECT_EQ(settings.Text(), "SETTINGS");
  EXPECT_EQ(settings.GetColor(), engine::Color::Hex(0x1B1638));
  EXPECT_EQ(mail.GetColor(), engine::Color::Hex(0xFFF4DC));
  EXPECT_EQ(strip.Find("SETTINGS")->Find("bg")->GetComponent<engine::Image>()->SpriteName(), "ui/tab_on");
  EXPECT_EQ(strip.Find("mail")->Find("bg")->GetComponent<engine::Image>()->SpriteName(), "ui/tab_off");
  auto* tabs = strip.GetComponent<framework::TabStrip>();
  tabs->Select(1);
  EXPECT_EQ(settings.Text(), "Settings");
  EXPECT_EQ(mail.Text(), "MAIL");
}

TEST_F(Tabs, APressChoosesATabAndReChoosingIsIgnoredUnlessAsked) {
  for (bool ignore : {true, false}) {
    engine::Node& strip = Strip({"one", "two"}, ignore);
    auto* tabs = strip.GetComponent<framework::TabStrip>();
    std::vector<size_t> heard;
    tabs->AddListener([&](size_t index) { heard.push_back(index); });
    strip.Find("two")->GetComponent<engine::Button>()->Click();
    strip.Find("two")->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(tabs->Selected(), 1u);
    // The first click moves the choice from 0 to 1 and is heard in both modes; the second finds 1
    // already chosen, so it is heard only when re-choosing is not ignored.
    EXPECT_EQ(heard, (ignore ? std::vector<size_t>{1} : std::vector<size_t>{1, 1}));
    // With two tabs, 7 is out of range and must leave the choice at 1.
    tabs->Select(7);
    EXPECT_EQ(tabs->Selected(), 1u);
    tabs->ShowNotice(0, true);
    EXPECT_TRUE(strip.Find("one")->Find("notice")->ActiveSelf());
    // The listener holds a reference to this pass's `heard`, so the strip goes before that vector
    // does.
    strip.DestroyNow();
  }
}

}  // namespace
