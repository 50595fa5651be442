// The row list under each of its policies: how many rows show, which rows
// are reused, and that a reused row runs only its new item's action.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "framework/ui/row_list.h"
#include "framework/ui/shell_fixture.h"

namespace {

using framework::RowList;

// Exercises the list with a template row that holds a label and a "claim" button. Bind hands every
// item to the list with a callback that fills a row, Texts reads the rows back in list order, and
// Visible counts the active children of the container. Comparing these shows which rows are in
// use, which are hidden and which were reused. Clicks are collected in the pressed string.
struct Rows : testing_support::ShellFixture {
  Rows() {
    list = &Screen().AddChild("list");
    row = &list->AddChild("row");
    row->AddComponent<engine::Label>();
    row->AddChild("claim").AddComponent<engine::Button>();
  }
  // Shows each item's text on its row and makes its button say so.
  void Bind(RowList& rows, const std::vector<std::string>& items) {
    rows.Bind(items, [this](engine::Node& shown, const std::string& item, size_t) {
      shown.GetComponent<engine::Label>()->SetText(item);
      // The item is captured by value, since a click comes after Bind has returned and the vector
      // of items may be gone by then.
      shown.Find("claim")->GetComponent<engine::Button>()->AddListener(
          [this, item] { pressed += item + " "; });
    });
  }
  std::string Texts(const RowList& rows) {
    std::string texts;
    // Row gives null past the last shown row, which ends the loop without a separate count.
    for (size_t i = 0; rows.Row(i); ++i) texts += rows.Row(i)->GetComponent<engine::Label>()->Text() + " ";
    return texts;
  }
  size_t Visible() {
    size_t count = 0;
    // Counts every active child of the container, the template row included, so a template left
    // visible beside the shown rows would upset the total.
    for (const auto& child : list->Children()) count += child->ActiveSelf();
    return count;
  }
  engine::Node* list = nullptr;
  engine::Node* row = nullptr;
  std::string pressed;
};

TEST_F(Rows, EachPolicyShowsItsShareAndHidesTheRest) {
  const std::vector<std::string> five = {"a", "b", "c", "d", "e"};
  struct Case {
    RowList::Policy policy;
    size_t cap;
    const char* shown;
  };
  // With five items and a cap of 3, Capped keeps the first three and Ring the last three. Growing
  // and Rebuilt take no cap and show all five.
  for (Case c : {Case{RowList::Policy::Capped, 3, "a b c "}, Case{RowList::Policy::Growing, 0, "a b c d e "},
                 Case{RowList::Policy::Ring, 3, "c d e "}, Case{RowList::Policy::Rebuilt, 0, "a b c d e "}}) {
    // Removes the previous case's rows together with its template, which is why a new template is
    // built before the next list.
    list->DestroyChildren();
    row = &list->AddChild("row");
    row->AddComponent<engine::Label>();
    row->AddChild("claim").AddComponent<engine::Button>();
    RowList rows(*list, row, c.policy, c.cap);
    Bind(rows, five);
    EXPECT_EQ(Texts(rows), c.shown);
    EXPECT_EQ(Visible(), rows.Shown());
    EXPECT_EQ(rows.Row(rows.Shown()), nullptr);
    // Going from several items to one must leave a single active row, whichever policy is in
    // force.
    Bind(rows, {"x"});
    EXPECT_EQ(Texts(rows), "x ");
    EXPECT_EQ(Visible(), 1u) << "the surplus rows hide";
  }
}

TEST_F(Rows, AFixedListUsesItsOwnChildrenOnly) {
  engine::Node& fixed = Screen().AddChild("fixed");
  for (int i = 0; i < 3; ++i) fixed.AddChild("slot").AddComponent<engine::Label>();
  // A Fixed list needs no template. It fills the three children it finds and drops items 4 and 5
  // without adding rows.
  RowList rows(fixed, nullptr, RowList::Policy::Fixed);
  rows.Bind(std::vector<int>{1, 2, 3, 4, 5}, [](engine::Node& shown, int item, size_t) {
    shown.GetComponent<engine::Label>()->SetText(std::to_string(item));
  });
  EXPECT_EQ(rows.Shown(), 3u);
  EXPECT_EQ(fixed.ChildCount(), 3u);
}

TEST_F(Rows, AReusedRowRunsOnlyItsNewItemsAction) {
  RowList rows(*list, row, RowList::Policy::Growing);
  Bind(rows, {"old"});
  engine::Node* first = rows.Row(0);
  Bind(rows, {"new"});
  ASSERT_EQ(rows.Row(0), first) << "the row is reused";
  // Both binds added a listener to the same button. The first one has to be cleared before the row
  // is filled again, or the click would give "old new ".
  first->Find("claim")->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(pressed, "new ");
}

TEST_F(Rows, ARebuiltListMakesFreshRows) {
  RowList rows(*list, row, RowList::Policy::Rebuilt);
  Bind(rows, {"a"});
  // A handle turns false once its node is destroyed. A plain pointer could not tell, as a fresh
  // row might reuse the same address.
  engine::Handle<engine::Node> before(rows.Row(0));
  Bind(rows, {"b"});
  EXPECT_FALSE(before);
  EXPECT_EQ(Texts(rows), "b ");
}

TEST_F(Rows, ARingMovesItsOldestRowToTheEnd) {
  RowList rows(*list, row, RowList::Policy::Ring, 3);
  // Starts one below the cap of 3, so "c" still finds a free place and "d" is the first item that
  // has to take over a row.
  Bind(rows, {"a", "b"});
  auto add = [&](const std::string& item) {
    rows.Append(item, [](engine::Node& shown, const std::string& text, size_t) {
      shown.GetComponent<engine::Label>()->SetText(text);
    });
  };
  add("c");
  EXPECT_EQ(Texts(rows), "a b c ");
  engine::Node* oldest = rows.Row(0);
  add("d");
  EXPECT_EQ(Texts(rows), "b c d ");
  // The row that held "a" now holds "d" in the last place. It is the same node, moved behind all
  // its siblings so that its place on screen matches the list order.
  EXPECT_EQ(rows.Row(2), oldest);
  EXPECT_EQ(oldest->SiblingIndex(), static_cast<int>(list->ChildCount()) - 1);
  EXPECT_EQ(Visible(), 3u);
}

TEST_F(Rows, APolicyWithoutWhatItNeedsIsRefused) {
  // Capped needs a cap above 0 and Growing needs a template row; both are checked in the
  // constructor, before anything is bound.
  EXPECT_THROW(RowList(*list, row, RowList::Policy::Capped, 0), std::invalid_argument);
  EXPECT_THROW(RowList(*list, nullptr, RowList::Policy::Growing), std::invalid_argument);
  RowList growing(*list, row, RowList::Policy::Growing);
  // Append is refused for a Growing list by an exception and not by silently ignoring the item.
  EXPECT_THROW(growing.Append(1, [](engine::Node&, int, size_t) {}), std::logic_error);
}

}  // namespace
