// The lobby's ticker, hero showcase and money header on the built assets: a
// new list of announcements waits for the line on screen and keeps its place
// in the cycle; the showcase shows one hero in one skin, plays its appearance
// and then its idle pair after a pause, and shows the pet by its id; the
// money header follows the profile while it is shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/skeleton_graphic.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/random_source.h"
#include "engine/ui/label.h"
#include "framework/config/user_info.h"
#include "framework/core/event_dispatcher.h"
#include "framework/core/utils.h"
#include "lobby/lobby_panel/character_lobby_show.h"
#include "lobby/lobby_panel/scroll_message_text.h"
#include "lobby/popup_fixture.h"

namespace {

class LobbyShowcase : public lobby_testing::PopupFixture {
 protected:
  engine::Node& Place(const std::string& name, const std::string& xml) {
    auto file = folder_.Write(name + ".xml", xml);
    engine::Node& node = engine::LayoutLoader::Global().Instantiate(file.string(), Screen());
    Frames(1);
    return node;
  }
};

TEST_F(LobbyShowcase, ANewAnnouncementWaitsForTheLineOnScreenAndKeepsItsPlace) {
  engine::Node& ticker = Place("ticker", R"(<panel name="ticker" size="720 60" clip="true">
      <label name="_txtMessage" text="" align="left" anchor="center" pivot="0 0.5" size="3000 56"/>
      <component type="ScrollMessageText"/>
    </panel>)");
  auto& line = *ticker.Find("_txtMessage")->GetComponent<engine::Label>();
  auto* scroller = lobby::ScrollMessageText::Instance();
  ASSERT_NE(scroller, nullptr);

  // The server's category 0 reaches the ticker through the system-message service.
  framework::Utils::ShowMessageSystem(0, {"one", "<b>two</b>"}, 0);
  EXPECT_EQ(line.ShownText(), "one") << "the first line shows at once";
  auto wait_for_step = [&](int step) {
    for (int frame = 0; frame < 60 * 30 && scroller->Step() != step; ++frame) Frames(1);
    return scroller->Step() == step;
  };
  ASSERT_TRUE(wait_for_step(1));
  const std::string two = engine::Label::Escape("<b>two</b>");
  EXPECT_EQ(line.Text(), two) << "announcements are drawn as sent, not as markup";

  scroller->AddMessage({"A", "B", "C"});
  EXPECT_EQ(line.Text(), two) << "the line on screen finishes first";
  ASSERT_TRUE(wait_for_step(2));
  EXPECT_EQ(line.ShownText(), "C") << "the cycle goes on from its place in the new list";
  ASSERT_TRUE(wait_for_step(0));
  EXPECT_EQ(line.ShownText(), "A");
}

TEST_F(LobbyShowcase, OneHeroInOneSkinAppearsThenIdlesAndThePetFollowsItsId) {
  // The pause before the idle pair is drawn from the game's randomness, which
  // the tests before this one have moved on: the same draw whatever ran first.
  engine::RandomSource::Game().Seed(1);
  engine::Node& show = Place("show", R"(<node name="show" size="10 10">
      <component type="CharacterLobbyShow" minTimeFree="1" maxTimeFree="2"/>
      <node name="petParent"><node name="pet_1"/><node name="pet_2"/><node name="pet_3"/></node>
    </node>)");
  auto& showcase = *show.GetComponent<CharacterLobbyShow>();
  auto shown = [&] {
    std::vector<engine::SkeletonGraphic*> on;
    for (auto* graphic : show.GetComponentsInChildren<engine::SkeletonGraphic>(true))
      if (graphic->GetNode().ActiveInHierarchy()) on.push_back(graphic);
    return on;
  };

  showcase.ActiveCharacter(0, 0);  // Zido in his first skin
  ASSERT_EQ(shown().size(), 1U);
  ASSERT_EQ(showcase.Shown(), shown()[0]);
  Frames(2);
  auto& skeleton = showcase.Shown()->GetSkeleton();
  EXPECT_EQ(skeleton.CurrentName(0), "idle_03") << "the appearance plays first";
  Seconds(3);
  EXPECT_EQ(skeleton.CurrentName(0), "idle_04") << "then, after a pause, the idle pair";

  showcase.ActiveCharacter(9, 99);  // a skin Lucian does not have
  EXPECT_TRUE(shown().empty()) << "an unknown skin shows no hero";
  showcase.ActiveCharacter(2, 0);
  EXPECT_EQ(shown().size(), 1U) << "the hero asked for, and only it";
  showcase.DisableCharacter();
  EXPECT_TRUE(shown().empty());
  EXPECT_FALSE(showcase.IsShowing());

  engine::Node& pets = *show.Find("petParent");
  showcase.ActivePet(2);
  EXPECT_EQ(framework::ClientConfig::UserInfo::PET(), 2);
  for (size_t i = 0; i < pets.ChildCount(); ++i) EXPECT_EQ(pets.Child(i).ActiveSelf(), i == 1) << i;
  showcase.ActivePet(0);
  for (size_t i = 0; i < pets.ChildCount(); ++i) EXPECT_FALSE(pets.Child(i).ActiveSelf()) << i;
}

TEST_F(LobbyShowcase, TheMoneyHeaderFollowsTheProfileOnlyWhileItIsShown) {
  engine::Node& header = Place("header", R"(<node name="header" size="600 80">
      <label name="_txtRuby" text=""/><label name="_txtCoin" text=""/>
      <component type="HeaderLobbyPanel"/>
    </node>)");
  auto text = [&](const char* name) { return header.Find(name)->GetComponent<engine::Label>()->Text(); };
  using User = framework::ClientConfig::UserInfo;
  User::SetRUBY(1234567);
  User::SetCOIN(89);
  framework::EventDispatcher::Instance().PostEvent(framework::EventID::EVENT_CHANGE_PROFILE_DATA);
  Frames(1);
  EXPECT_EQ(text("_txtRuby"), "1,234,567");
  EXPECT_EQ(text("_txtCoin"), "89");

  header.SetActive(false);
  User::SetRUBY(5);
  framework::EventDispatcher::Instance().PostEvent(framework::EventID::EVENT_CHANGE_PROFILE_DATA);
  Frames(1);
  EXPECT_EQ(text("_txtRuby"), "1,234,567") << "a hidden header no longer listens";
  header.SetActive(true);
  EXPECT_EQ(text("_txtRuby"), "5") << "and catches up when shown again";
}

}  // namespace
