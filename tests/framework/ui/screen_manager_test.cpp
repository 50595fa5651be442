// The screen stack: showing, showing again, going back, and the panels a
// manager finds and keeps.
#include <gtest/gtest.h>

#include <any>
#include <stdexcept>

#include "engine/scene/node.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "framework/core/base_screen.h"
#include "framework/ui/ui_screen_manager.h"

namespace {

using framework::UIScreenManager;
using Id = UIScreenManager::EScreenName;

// A panel that writes down the hooks it hears.
struct Panel : framework::BaseScreen {
  // The id is set in the constructor, so it is in place before a manager or the panel's own start
  // reads it. Both hooks write through the log pointer without a check, so a panel that gets shown
  // needs a real log.
  QC_COMPONENT(Panel)
  explicit Panel(Id id = Id::MAIN_LOBBY, std::string* log = nullptr) : log(log) { screenName = id; }
  // Three inputs are told apart: no argument list gives "none", an empty list gives "empty",
  // otherwise the first argument is written. That one must hold a std::string, or any_cast throws;
  // Shop shown with "gems" writes "Shop+gems ".
  void OnActivated(const framework::ScreenArguments& data) override {
    *log += GetNode().Name() + "+";
    *log += !data ? "none " : data->empty() ? "empty " : std::any_cast<std::string>(data->front()) + " ";
  }
  void OnDeactivated() override { *log += GetNode().Name() + "- "; }
  std::string* log;
};

struct ScreenManager : ::testing::Test {
  ScreenManager() {
    runtime.SetSceneFactory([](const std::string& name) { return std::make_unique<engine::Scene>(name); });
    scene = &runtime.LoadSceneNow("Lobby");
  }
  // A manager over panels that exist before it wakes.
  UIScreenManager& Manager(std::initializer_list<std::pair<const char*, Id>> panels) {
    // The node is switched off while the panels and the manager are added, so nothing wakes
    // half-built. Switching it on wakes the manager with its panels already in place, in the order
    // of the list.
    engine::Node& node = scene->Root().AddChild("Screens");
    node.SetActive(false);
    for (auto [name, id] : panels) node.AddChild(name).AddComponent<Panel>(id, &log);
    auto& manager = node.AddComponent<UIScreenManager>();
    node.SetActive(true);
    return manager;
  }
  Panel& Get(const char* name) { return *runtime.FindNode(name)->GetComponent<Panel>(); }
  engine::Runtime runtime;
  engine::Scene* scene = nullptr;
  std::string log;
};

TEST_F(ScreenManager, ShowsPushesAndGoesBack) {
  auto& manager = Manager({{"Lobby", Id::MAIN_LOBBY}, {"Shop", Id::SHOP_PANEL}});
  manager.ShowScreen(Id::MAIN_LOBBY);
  // Pushing Shop deactivates Lobby before Shop is activated, and going back runs the same pair in
  // reverse. Lobby is then activated without arguments, hence the second "Lobby+none" in the log.
  manager.ShowScreen(Id::SHOP_PANEL, std::vector<std::any>{std::string("gems")});
  manager.GoBackScreen();
  EXPECT_EQ(log, "Lobby+none Lobby- Shop+gems Shop- Lobby+none ");
  EXPECT_EQ(manager.GetLastScreen(), &Get("Lobby"));
  // The last panel goes back to nothing.
  log.clear();
  manager.GoBackScreen();
  EXPECT_EQ(log, "Lobby- ");
  EXPECT_EQ(manager.GetLastScreen(), nullptr);
  // Going back on an empty stack must do nothing: the log stays as it was and no error is thrown.
  manager.GoBackScreen();
  EXPECT_EQ(log, "Lobby- ");
}

TEST_F(ScreenManager, TheTopAgainIsActivatedAgainAndADeeperOneNotAtAll) {
  auto& manager = Manager({{"Lobby", Id::MAIN_LOBBY}, {"Shop", Id::SHOP_PANEL}});
  manager.ShowScreen(Id::MAIN_LOBBY);
  manager.ShowScreen(Id::SHOP_PANEL);
  log.clear();
  // The top panel hears OnActivated again with the new arguments, without a deactivation first and
  // without a second entry. Lobby lies below it, so asking for it neither raises it nor pushes it:
  // the stack stays at 2.
  manager.ShowScreen(Id::SHOP_PANEL, std::vector<std::any>{});
  manager.ShowScreen(Id::MAIN_LOBBY);
  EXPECT_EQ(log, "Shop+empty ");
  EXPECT_EQ(manager.StackSize(), 2u);
}

TEST_F(ScreenManager, AnUnknownIdFailsOnceAPanelHasRegistered) {
  auto& empty = Manager({});
  // While no panel has registered, an unknown id is ignored. The same id throws further down,
  // where Lobby is registered.
  EXPECT_NO_THROW(empty.ShowScreen(Id::VIP));
  empty.GetNode().Destroy();
  // The step lets the destruction take effect before the next manager wakes; a manager that is
  // still live would keep the shared slots.
  runtime.Step(1.0 / 60);
  auto& manager = Manager({{"Lobby", Id::MAIN_LOBBY}});
  // EXPECT_THROW would check only the type; catching the error by hand also lets the message be
  // compared, including the id's name in text.
  try {
    manager.ShowScreen(Id::VIP);
    FAIL() << "no error";
  } catch (const std::out_of_range& error) {
    EXPECT_STREQ(error.what(), "UIScreenManager, Not found screen: VIP");
  }
  EXPECT_THROW(manager.DisableScreen(Id::GUILD), std::out_of_range);
}

TEST_F(ScreenManager, TheFirstPanelOfAnIdKeepsIt) {
  // Panels are added in list order, so Old comes first and the later panel with the same id does
  // not replace it.
  auto& manager = Manager({{"Old", Id::SHOP_PANEL}, {"New", Id::SHOP_PANEL}});
  manager.ShowScreen(Id::SHOP_PANEL);
  EXPECT_EQ(manager.GetLastScreen(), &Get("Old"));
}

TEST_F(ScreenManager, ADestroyedPanelDropsOutOfTheStack) {
  auto& manager = Manager({{"Lobby", Id::MAIN_LOBBY}, {"Shop", Id::SHOP_PANEL}});
  manager.ShowScreen(Id::MAIN_LOBBY);
  manager.ShowScreen(Id::SHOP_PANEL);
  // The top panel goes away without GoBackScreen(), which leaves Lobby as the only entry. The next
  // step back therefore deactivates Lobby and empties the stack; a leftover entry for Shop would
  // have led back to Lobby instead.
  runtime.FindNode("Shop")->DestroyNow();
  log.clear();
  manager.GoBackScreen();
  EXPECT_EQ(log, "Lobby- ");
  EXPECT_EQ(manager.GetLastScreen(), nullptr);
}

// A panel that comes after the manager woke registers when it starts.
TEST_F(ScreenManager, APanelMadeLaterRegistersWhenItStarts) {
  auto& manager = Manager({{"Lobby", Id::MAIN_LOBBY}});
  // The manager is already awake, so it does not pick this panel up by itself. Until the next step
  // starts the panel its id is unknown, and since Lobby is registered the call throws.
  manager.GetNode().AddChild("Guild").AddComponent<Panel>(Id::GUILD, &log);
  EXPECT_THROW(manager.ShowScreen(Id::GUILD), std::out_of_range);
  runtime.Step(1.0 / 60);
  manager.ShowScreen(Id::GUILD);
  EXPECT_EQ(manager.GetLastScreen(), &Get("Guild"));
}

TEST_F(ScreenManager, OnlyTheLiveManagerClearsTheSlots) {
  // The first manager to wake holds both slots and the second never takes them over. Destroying
  // the second must therefore leave them alone, and only the first one's end sets them to null.
  auto& first = Manager({});
  auto& second = Manager({});
  EXPECT_EQ(UIScreenManager::Instance(), &first);
  EXPECT_EQ(framework::ScreenRegistry::Live(), &first);
  second.GetNode().DestroyNow();
  EXPECT_EQ(UIScreenManager::Instance(), &first);
  EXPECT_EQ(framework::ScreenRegistry::Live(), &first);
  first.GetNode().DestroyNow();
  EXPECT_EQ(UIScreenManager::Instance(), nullptr);
  EXPECT_EQ(framework::ScreenRegistry::Live(), nullptr);
}

}  // namespace
