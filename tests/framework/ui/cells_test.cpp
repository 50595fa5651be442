// The cells and small texts of lists: the reward cell and its description,
// avatars on reused rows, the price pair, have/need text and one choice
// among siblings.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/ui/avatar_slot.h"
#include "framework/ui/have_need_text.h"
#include "framework/ui/price_pair.h"
#include "framework/ui/reward_cell_view.h"
#include "framework/ui/shell_fixture.h"
#include "framework/ui/single_selection.h"

namespace {

using framework::RewardCellView;

// Drives the small list widgets directly, calling Show, SetPrice, Select or a pointer handler, and
// reads the result back from the scene nodes rather than from the widget. Widgets come from layout
// files through Open or are built by hand under the shared screen. The reward cell test also opens
// the shell, because the description is a node of the shell and not of the cell. Avatar fetching
// goes through a static hook, the one piece of state here that outlives a test.
struct Cells : testing_support::ShellFixture {
  // The avatar test installs a lambda that captures a local vector by reference. Left in place,
  // the hook would point into a finished test's stack, so it is emptied after each test.
  ~Cells() override { framework::AvatarSlot::SetFetch({}); }
  template <typename T>
  T& Open(const char* file) {
    // T has to sit on the root node of the layout, since the lookup is made on the instantiated
    // node itself.
    return *engine::LayoutLoader::Global().Instantiate(file, Screen()).GetComponent<T>();
  }
};

TEST_F(Cells, ARewardCellShowsItsItemAndDescribesItWhileHeld) {
  engine::Node& shell = OpenShell();
  auto& cell = Open<RewardCellView>("ui/reward_cell.xml");
  // The third field is a text key: "@DIALOG_TITLE" comes out as "Notice" on the second line of the
  // description, while the name "Gold" is shown as it stands.
  cell.Show({"ui/icon_gold", "Gold", "@DIALOG_TITLE", 1250});
  engine::Node& icon = *cell.GetNode().Find("icon");
  EXPECT_TRUE(icon.ActiveSelf());
  EXPECT_EQ(icon.GetComponent<engine::Image>()->SpriteName(), "ui/icon_gold");
  EXPECT_EQ(cell.GetNode().Find("amount")->GetComponent<engine::Label>()->Text(), "x1,250");
  cell.OnPointerDown({});
  engine::Node& tooltip = *shell.FindDescendant("ItemDescription");
  EXPECT_TRUE(tooltip.ActiveSelf());
  EXPECT_EQ(tooltip.Find("text")->GetComponent<engine::Label>()->ShownText(), "Gold\nNotice");
  cell.OnPointerUp({});
  EXPECT_FALSE(tooltip.ActiveSelf());
  // Pressed again so that the description is open when the cell is deactivated; this time no
  // pointer release arrives to hide it.
  cell.OnPointerDown({});
  cell.GetNode().SetActive(false);
  EXPECT_FALSE(tooltip.ActiveSelf()) << "a cell that goes takes its description along";
  // Amounts of 0 and 1 give no text. From 2 on the number gets an "x" in front and commas between
  // thousands, so 1000000 reads "x1,000,000".
  for (auto [amount, text] : {std::pair{0, ""}, {1, ""}, {2, "x2"}, {1000000, "x1,000,000"}})
    EXPECT_EQ(RewardCellView::AmountText(amount), text);
}

TEST_F(Cells, ALateAvatarNeverLandsOnARowThatMovedOn) {
  // Each request is stored with its callback, so the test decides when a download answers and in
  // which order.
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> asked;
  framework::AvatarSlot::SetFetch(
      [&](const std::string& address, std::function<void(const std::string&)> done) {
        asked.emplace_back(address, std::move(done));
      });
  engine::Node& row = Screen().AddChild("avatar");
  auto& image = row.AddComponent<engine::Image>();
  auto& slot = row.AddComponent<framework::AvatarSlot>();
  slot.Show("https://pictures.example/bramble.png");
  slot.Show("https://pictures.example/pip.png");
  ASSERT_EQ(asked.size(), 2u);
  // The answers come in reverse: the current picture first, then the one the row no longer wants.
  // The second answer has to be dropped, or the sprite would end as ui/icon_gold.
  asked[1].second("ui/icon_ruby");
  asked[0].second("ui/icon_gold");
  EXPECT_EQ(image.SpriteName(), "ui/icon_ruby");
  // Neither a number without a picture nor another kind of address fetches anything.
  for (const char* avatar :
       {"300", "-1", "file:///etc/passwd", "ftp://pictures.example/a.png", "12abc", ""}) {
    // The sprite must become empty and not keep the picture of the previous item. The request
    // count after the loop, still 2, shows that none of these values reached the fetch hook.
    slot.Show(avatar);
    EXPECT_EQ(image.SpriteName(), "") << avatar;
  }
  EXPECT_EQ(asked.size(), 2u);
  // 255 is the highest number that has a picture; 256 already yields an empty name.
  EXPECT_EQ(framework::AvatarSlot::NumberedPicture(255), "avatars/avatar_255");
  EXPECT_EQ(framework::AvatarSlot::NumberedPicture(256), "");
  // A row destroyed before its download answers takes nothing.
  slot.Show("https://pictures.example/late.png");
  // The third request is still waiting here. Its callback runs after the row is gone, and from
  // this point the image and slot references must not be used.
  row.DestroyNow();
  asked.back().second("ui/icon_gold");
}

TEST_F(Cells, APriceShowsOnlyTheCurrenciesItCosts) {
  auto& price = Open<framework::PricePair>("ui/price_pair.xml");
  engine::Node& node = price.GetNode();
  struct Case {
    int64_t gold, ruby;
    bool gold_shown, ruby_shown;
  };
  // A currency with price 0 is hidden. The case with both prices has to stay last, because the
  // text checks after the loop read the values it leaves behind.
  for (Case c : {Case{1200, 0, true, false}, Case{0, 35, false, true}, Case{12450, 320, true, true}}) {
    price.SetPrice(c.gold, c.ruby);
    EXPECT_EQ(node.Find("gold")->ActiveSelf(), c.gold_shown);
    EXPECT_EQ(node.Find("ruby")->ActiveSelf(), c.ruby_shown);
  }
  EXPECT_EQ(node.Find("gold/value")->GetComponent<engine::Label>()->Text(), "12,450");
  EXPECT_EQ(node.Find("ruby/value")->GetComponent<engine::Label>()->Text(), "320");
}

TEST_F(Cells, HaveNeedTextColoursTheAmountHeld) {
  // Holding exactly what is needed counts as enough, and so does 0 of 0. The colour tag wraps the
  // held amount alone, while the needed amount is also grouped by thousands.
  EXPECT_EQ(framework::HaveNeedText::Format(30, 30), "<color=#6FDC4A>30</color>/30");
  EXPECT_EQ(framework::HaveNeedText::Format(12, 1500), "<color=#FF4D6D>12</color>/1,500");
  EXPECT_EQ(framework::HaveNeedText::Format(0, 0), "<color=#6FDC4A>0</color>/0");
}

TEST_F(Cells, OneSiblingIsChosen) {
  engine::Node& list = Screen().AddChild("list");
  for (int i = 0; i < 3; ++i) list.AddChild("row").AddChild("selected");
  // The divider has no "selected" child, so both Select and Clear have to cope with siblings that
  // carry no mark.
  list.AddChild("divider");
  framework::SingleSelection::Select(list.Child(1));
  // One character per row, "x" for a visible mark. Choosing index 1 must also switch off the marks
  // of rows 0 and 2, which gives ".x.".
  std::string marks;
  for (int i = 0; i < 3; ++i) marks += list.Child(i).Find("selected")->ActiveSelf() ? "x" : ".";
  EXPECT_EQ(marks, ".x.");
  framework::SingleSelection::Clear(list);
  EXPECT_FALSE(list.Child(1).Find("selected")->ActiveSelf());
}

}  // namespace
