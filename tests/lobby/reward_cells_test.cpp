// The gift and daily cells: what a cell keeps from its last use when the new
// data gives none, the hero card's picture, and the daily row's make-up
// action and its end.
#include <gtest/gtest.h>

#include "engine/scene/layout_loader.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/data/config_loader.h"
#include "lobby/popup_fixture.h"
#include "lobby/popups/daily_item_view.h"
#include "lobby/popups/gift_item_view.h"
#include "protocol/lob/lob_records.h"

namespace {

using lobby::GiftItemView;
using Ravok::Controller::ConfigLoader;
using Ravok::Controller::EnumDefine;

// Fills one GiftItemView again and again through SetGiftData and reads back the sprites and text
// it leaves in its nodes. The constructor loads the cell from its layout and steps a frame before
// a test touches it. Since the cell carries its state from call to call, the order of calls within
// a test is part of what is checked. The daily row comes from a small layout its test writes, and
// reports clicks through a callback.
class Cells : public lobby_testing::PopupFixture {
 protected:
  Cells() {
    cell =
        engine::LayoutLoader::Global().Instantiate("ui/gift_item.xml", Screen()).GetComponent<GiftItemView>();
    Frames(1);
  }
  // An empty name means the cell's own node, whose image is the border; other names are looked up
  // below it.
  engine::Image& Part(const char* name) {
    return name[0] ? *cell->GetNode().Find(name)->GetComponent<engine::Image>()
                   : *cell->GetNode().GetComponent<engine::Image>();
  }
  std::string Amount() { return cell->GetNode().Find("amount")->GetComponent<engine::Label>()->Text(); }

  GiftItemView* cell = nullptr;
};

TEST_F(Cells, TheExpiryBadgeShowsForOneToNineDays) {
  struct Case {
    int days;
    bool shown;
    bool pictured;
  };
  // Being shown and having a picture are separate: 5 and 9 are in range but have no picture. As
  // one cell takes the cases in turn, 5 after 3 also proves that the earlier picture is removed.
  for (Case c : {Case{0, false, false}, Case{1, true, true}, Case{3, true, true}, Case{5, true, false},
                 Case{7, true, true}, Case{9, true, false}, Case{10, false, false}}) {
    cell->SetGiftData(20, 20, 0, c.days, GiftItemView::kKeepBorder, 0, {});
    EXPECT_EQ(Part("mark").GetNode().ActiveSelf(), c.shown) << c.days;
    EXPECT_EQ(Part("mark").HasSprite(), c.pictured) << c.days;
  }
}

TEST_F(Cells, AHeroCardShowsTheHeroWhateverTheItem) {
  const ConfigLoader& config = *ConfigLoader::Instance();
  // Both calls pass item 21 and hero 3, and only the first argument differs. With 11 the icon is
  // the hero's and 21 is ignored; with 20 the 21 picks the ruby icon and 3 is ignored.
  cell->SetGiftData(11, 21, 3, 0, GiftItemView::kKeepBorder, 0, {});
  EXPECT_EQ(Part("icon").SpriteName(), config.GetAvatarCharacter(EnumDefine::CHARACTER::JINX));
  cell->SetGiftData(20, 21, 3, 0, GiftItemView::kKeepBorder, 0, {});
  EXPECT_EQ(Part("icon").SpriteName(), config.GetSpriteItemType(EnumDefine::ItemType::ICON_RUBY));
  // Without this, two empty names would satisfy the comparison above.
  EXPECT_FALSE(Part("icon").SpriteName().empty());
}

TEST_F(Cells, AReusedCellKeepsItsBorderAndAmountWhenNoneIsGiven) {
  cell->SetGiftData(20, 20, 0, 0, 3, 250, "Coins");
  const std::string border = Part("").SpriteName();
  EXPECT_EQ(border, ConfigLoader::Instance()->GetSpriteBoder(EnumDefine::BoderLevel::LV_3));
  EXPECT_EQ(Amount(), "250");
  // A level of zero or below and an amount of 0 mean "leave as it is", so the border of level 3
  // and the 250 from the first call survive all three rounds.
  for (int level : {GiftItemView::kKeepBorder, 0, -2}) {
    cell->SetGiftData(20, 21, 0, 0, level, 0, {});
    EXPECT_EQ(Part("").SpriteName(), border) << level;
    EXPECT_EQ(Amount(), "250") << level;
  }
  EXPECT_TRUE(cell->Description().empty()) << "no text, no description";
  cell->SetGiftData(20, 21, 0, 0, 1, 1250, {});
  EXPECT_EQ(Amount(), "1250") << "no grouping";
}

TEST_F(Cells, ADailyRowOffersItsMakeUpUntilItIsDone) {
  auto file = folder_.Write("daily.xml", R"(<node name="Day" size="600 100">
      <label name="txtDate"/><label name="txtReward"/><label name="txtStatus"/>
      <button name="btnSelect" text=""/>
      <component type="DailyItemView"/>
    </node>)");
  auto& row = *engine::LayoutLoader::Global()
                   .Instantiate(file.string(), Screen())
                   .GetComponent<lobby::DailyItemView>();
  GameProtocol::LOB::Entiies::DailyReward day;
  day.Id = 4;
  day.Date = "Day 4";
  day.Rewards = "300 coins";
  day.Status = 1;
  std::vector<std::int32_t> asked;
  engine::Node* placed = nullptr;
  row.SetDataInfo(day, [&](std::int32_t id, engine::Node& node) {
    asked.push_back(id);
    placed = &node;
  });
  auto& status = *row.GetNode().Find("txtStatus")->GetComponent<engine::Label>();
  auto& button = *row.GetNode().Find("btnSelect")->GetComponent<engine::Button>();
  EXPECT_EQ(status.ShownText(), "Make up");
  button.Click();
  EXPECT_EQ(asked, std::vector<std::int32_t>{4});
  EXPECT_EQ(placed, &row.GetNode());

  // A click only reports the id, and the row goes on offering the make-up until ChangeStatus names
  // its own id. One id can therefore be sent to several rows: 5 is ignored here, 4 takes effect.
  row.ChangeStatus(5);
  EXPECT_EQ(status.ShownText(), "Make up") << "another row's id";
  row.ChangeStatus(4);
  EXPECT_EQ(status.ShownText(), "Done");
  EXPECT_EQ(status.GetColor(), (engine::Color{1, 0.72f, 0.25f, 1}));
  button.Click();
  EXPECT_EQ(asked.size(), 1U);
}

}  // namespace
