// The lobby screen's menus and header buttons: the features the server can
// switch off say "Coming Soon !" while their bit is clear and open their
// screen once it is set; the others never look at a switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/component_registry.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "framework/config/server_data_config.h"
#include "framework/core/base_screen.h"
#include "framework/ui/ui_screen_manager.h"
#include "lobby/lobby_panel/ui_lobby_view.h"
#include "lobby/popup_fixture.h"

namespace {

using framework::EScreenName;
using framework::ServerDataConfig;

// A feature screen that only says it is there.
class FakeFeatureScreen : public framework::BaseScreen {
 public:
  QC_COMPONENT(FakeFeatureScreen)
};

// Builds a small lobby from a layout written by the test, with plain screens in place of the real
// features. A press then shows its result either as the screen on top or as the dialog's text.
class LobbyMenus : public lobby_testing::PopupFixture {
 protected:
  void SetUp() override {
    // The component registry is global and outlives a single test, so the fake screen is added
    // once per process.
    static bool registered = false;
    if (!registered) {
      engine::ComponentRegistry::Global().Add<FakeFeatureScreen>();
      registered = true;
    }
    std::string buttons;
    // The buttons are numbered from 0 up to the view's own counts, as category_0, category_1 and
    // so on, so the layout follows if a count changes.
    for (int i = 0; i < lobby::UILobbyView::kMenus; ++i)
      buttons += "<button name=\"category_" + std::to_string(i) + "\" size=\"90 90\"/>";
    for (int i = 0; i < lobby::UILobbyView::kHeaderButtons; ++i)
      buttons += "<button name=\"header_" + std::to_string(i) + "\" size=\"90 90\"/>";
    std::string screens =
        "<node name=\"main\"><component type=\"MainLobbyScreen\" screenName=\"MAIN_LOBBY\"/></node>";
    // Each name serves both as the node's name and as the screenName of its fake screen, so it has
    // to be spelled like the enumerator.
    for (const char* name : {"SHOP_PANEL", "HEROES_PANEL", "INVENTORY_PANEL", "DUNGEON", "VIP"})
      screens += std::string("<node name=\"") + name +
                 "\"><component type=\"FakeFeatureScreen\" screenName=\"" + name + "\"/></node>";
    auto file = folder_.Write("lobby.xml", R"(<node name="lobby" anchor="stretch">
        <label name="_txtMoneyCoin" text="0"/><label name="txtMoneyRuby" text="0"/>
        <label name="_txtEnergy" text=""/><label name="txtDisplayName" text=""/><label name="txtLevel" text=""/>
        <image name="imgAvatar"/><image name="imgExpProgress" mode="fill-x"/>
        <node name="goMainLobby"/>
        <scroll name="_scrollChatWorld" size="400 200"><label name="_prfWorldChatText" text=""/></scroll>
        )" + buttons + screens + R"(
        <component type="UIScreenManager"/>
        <component type="UILobbyView"/>
      </node>)");
    engine::Node& lobby = engine::LayoutLoader::Global().Instantiate(file.string(), Screen());
    Frames(2);
    ui_ = lobby.GetComponent<lobby::UILobbyView>();
  }
  // The switches are static, so they are cleared for whatever test runs next.
  void TearDown() override { ServerDataConfig::OnOffFunction = 0; }

  EScreenName Top() { return framework::UIScreenManager::Instance()->GetLastScreen()->screenName; }
  // Whether the press said "Coming Soon !"; closes the dialog and goes back
  // to the main lobby either way.
  bool SaidComingSoon() {
    Frames(1);
    // The text is read before the dialog is confirmed, since confirming closes it. Going back
    // needs the main lobby to be somewhere below the top screen, or the loop would not end.
    const bool said = DialogText() == "Coming Soon !";
    if (said) ConfirmDialog();
    while (Top() != EScreenName::MAIN_LOBBY) framework::UIScreenManager::Instance()->GoBackScreen();
    return said;
  }

  lobby::UILobbyView* ui_ = nullptr;
};

TEST_F(LobbyMenus, SwitchedFeaturesWaitForTheirBitAndTheOthersNeverAsk) {
  ASSERT_NE(ui_, nullptr);
  ASSERT_EQ(Top(), EScreenName::MAIN_LOBBY);
  ServerDataConfig::OnOffFunction = 0;
  ui_->OnClickCategory(0);
  EXPECT_TRUE(SaidComingSoon()) << "the shop is switched off";
  ui_->OnClickTopHeader(14);
  EXPECT_TRUE(SaidComingSoon()) << "the dungeon is switched off";
  // `menu` chooses the handler: true presses a category, false a header button. `id` is that
  // button's number.
  struct Case {
    bool menu;
    int id;
    EScreenName opens;
  };
  for (const Case& open : {Case{true, 1, EScreenName::INVENTORY_PANEL},
                           Case{true, 3, EScreenName::HEROES_PANEL}, Case{false, 15, EScreenName::VIP}}) {
    open.menu ? ui_->OnClickCategory(open.id) : ui_->OnClickTopHeader(open.id);
    // The top screen has to be checked first, because SaidComingSoon() returns to the main lobby.
    EXPECT_EQ(Top(), open.opens) << open.id << ": no switch to ask";
    EXPECT_FALSE(SaidComingSoon()) << open.id;
  }

  // 127 is binary 1111111, so the seven lowest switches are on. The shop and the dungeon, refused
  // above, now open.
  ServerDataConfig::OnOffFunction = 127;
  ui_->OnClickCategory(0);
  EXPECT_EQ(Top(), EScreenName::SHOP_PANEL);
  EXPECT_FALSE(SaidComingSoon());
  ui_->OnClickTopHeader(14);
  EXPECT_EQ(Top(), EScreenName::DUNGEON);
  EXPECT_FALSE(SaidComingSoon());

  // This button opens no screen and shows no dialog even with the switches on.
  ui_->OnClickTopHeader(13);
  EXPECT_EQ(Top(), EScreenName::MAIN_LOBBY) << "header 13 only clicks";
  EXPECT_FALSE(SaidComingSoon());
  // Here the switches are still on, so this message doesn't come from a cleared bit.
  ui_->OnClickTopHeader(8);
  EXPECT_TRUE(SaidComingSoon()) << "header 8 asks for the top-up popup, which is not built yet";
}

}  // namespace
