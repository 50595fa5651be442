// The events popup against a scripted server: ten tabs at most, with their
// pictures in turn, rows by the event's type, a refused claim put back, and
// a claim's answer that rebuilds only the event on screen.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/config/user_info.h"
#include "lobby/popup_fixture.h"
#include "lobby/popups/event_task_row.h"
#include "lobby/popups/item_mua_ban.h"
#include "lobby/popups/item_nap_tich_luy.h"
#include "lobby/popups/popup_event_view.h"
#include "protocol/lob/lob_messages.h"

namespace {

using framework::ClientConfig;
using GameProtocol::LOB::LOB50_Response;
using GameProtocol::LOB::LOB51_Request;
using GameProtocol::LOB::LOB51_Response;
using GameProtocol::LOB::LOB52_Request;
using GameProtocol::LOB::LOB52_Response;
using GameProtocol::LOB::Entiies::Event;
using GameProtocol::LOB::Entiies::EventItem;
using GameProtocol::LOB::Entiies::EventTask;
using lobby::ItemMuaBan;
using lobby::ItemNapTichLuy;
using lobby_testing::Priority;

// Plays the server's side of the events popup by hand and checks what the view shows and sends
// back. Item, Task and Detail build the payloads; the fixture opens the popup, which asks for the
// list (LOB50), and List answers that. A list with events makes the view ask for the first one's
// detail (LOB52), which Show answers; a claim goes out as LOB51 and is answered through Answer.
// Show therefore needs an earlier List with at least one event, since it replies to the newest
// LOB52.
EventItem Item(std::int32_t number) {
  EventItem item;
  item.Item.ItemId = 20;
  item.Item.ItemType = 20;
  item.Item.RewardNumber = number;
  return item;
}

// As the tests read it, status 0 is not yet claimable, 1 can be claimed and 2 has been received.
// The defaults feed the expected texts: a need of 5 gives "Login 5 day", and 1 of 3 times gives
// "1/3".
EventTask Task(std::int32_t id, std::uint8_t status, std::vector<EventItem> needs = {Item(5)}) {
  EventTask task;
  task.TaskId = id;
  task.Status = status;
  task.ItemReqs = std::move(needs);
  task.ItemTargets = {Item(1), Item(300)};
  task.MaxTimes = 3;
  task.YourTimes = 1;
  return task;
}

Event Detail(std::int32_t id, std::uint8_t type, std::vector<EventTask> tasks) {
  Event event;
  event.Id = id;
  event.Type = type;
  event.Title = "Event " + std::to_string(id);
  event.Content = "About " + std::to_string(id);
  event.Start = "1 Dec";
  event.End = "31 Dec";
  event.EventTasks = std::move(tasks);
  return event;
}

class EventPopup : public lobby_testing::PopupFixture {
 protected:
  EventPopup() {
    // The scripted link has to be current before the popup opens, because opening it already sends
    // LOB50.
    framework::NetworkLink::SetCurrent(&network);
    Registry().ShowPopup_Event(true, Priority::NORMAL);
    Frames(3);
    events = &Popup<lobby::PopupEventView>();
  }
  void Answer(const lobby_testing::Scripted::Sent& sent, const GameProtocol::Protocol::ResponseBase& answer) {
    network.Answer(sent, answer);
    // Lets the view take in the answer and redraw before the caller asserts.
    Frames(2);
  }
  void List(int count) {
    LOB50_Response list;
    // Fills the optional even for a count of 0, so the view gets an empty list and not a missing
    // one.
    list.Events.emplace();
    for (int i = 0; i < count; ++i) list.Events->push_back(Detail(i + 1, 8, {}));
    Answer(*network.Of("LOB50").back(), list);
  }
  void Show(const Event& event) {
    LOB52_Response detail;
    detail.Events = event;
    Answer(*network.Of("LOB52").back(), detail);
  }
  int ShownTabs() {
    int shown = 0;
    // Tabs() also returns hidden tabs, so the active ones are counted, each true adding 1.
    for (const auto& tab : events->Tabs()) shown += tab->GetNode().ActiveSelf();
    return shown;
  }

  lobby_testing::Scripted network;
  lobby::PopupEventView* events = nullptr;
};

TEST_F(EventPopup, ShowsTenTabsAtMostAndOpensTheFirst) {
  ASSERT_EQ(network.Of("LOB50").size(), 1U);
  List(12);
  EXPECT_EQ(ShownTabs(), 10);
  ASSERT_EQ(network.Of("LOB52").size(), 1U);
  EXPECT_EQ(LOB52_Request(network.Of("LOB52")[0]->table).EventId, 1);
  // Two tab pictures, used in turn.
  auto picture = [&](size_t i) {
    return events->Tabs()[i]->GetNode().GetComponent<engine::Image>()->SpriteName();
  };
  EXPECT_EQ(picture(0), picture(2));
  EXPECT_NE(picture(0), picture(1));
  events->Tabs()[4]->Click();
  // Ids start at 1, so the tab at index 4 belongs to event 5.
  EXPECT_EQ(LOB52_Request(network.Of("LOB52").back()->table).EventId, 5);
}

TEST_F(EventPopup, AnEmptyListHidesEveryTabAndOpensNothing) {
  List(0);
  EXPECT_EQ(ShownTabs(), 0);
  EXPECT_TRUE(network.Of("LOB52").empty());
}

TEST_F(EventPopup, RowsFollowTheEventsType) {
  List(3);
  // One row for each status, plus a claimable task without requirements, whose title must come out
  // empty.
  Show(Detail(1, 8, {Task(1, 1), Task(2, 0), Task(3, 2), Task(4, 1, {})}));
  EXPECT_EQ(events->Period(), "1 Dec ~ 31 Dec");
  auto rows = events->Rows();
  ASSERT_EQ(rows.size(), 4U);
  // The row's class tells which layout the type chose: 8 gives ItemNapTichLuy, 7 gives ItemMuaBan,
  // and 4 gives no rows even though a task is sent.
  auto* login = dynamic_cast<ItemNapTichLuy*>(rows[0]);
  ASSERT_NE(login, nullptr);
  EXPECT_EQ(login->Title(), "Login 5 day");
  EXPECT_EQ(dynamic_cast<ItemNapTichLuy*>(rows[3])->Title(), "") << "no requirement, no title";
  EXPECT_TRUE(rows[0]->ClaimButton().Interactable());
  EXPECT_EQ(rows[1]->ButtonText(), "Receive");
  EXPECT_FALSE(rows[1]->ClaimButton().Interactable());
  EXPECT_EQ(rows[2]->ButtonText(), "Received");

  Show(Detail(2, 7, {Task(1, 1)}));
  // Fetched anew after Show, since the earlier pointers belong to the previous event's rows.
  rows = events->Rows();
  ASSERT_EQ(rows.size(), 1U);
  auto* trade = dynamic_cast<ItemMuaBan*>(rows[0]);
  ASSERT_NE(trade, nullptr);
  EXPECT_EQ(trade->Progress(), "1/3");
  EXPECT_EQ(trade->ButtonText(), "Exchange");

  Show(Detail(3, 4, {Task(1, 1)}));
  EXPECT_TRUE(events->Rows().empty()) << "an announcement has no rows";
  EXPECT_TRUE(Shows("About 3"));
}

TEST_F(EventPopup, ARefusedClaimOffersTheTaskAgain) {
  List(1);
  Show(Detail(1, 8, {Task(1, 1)}));
  events->Rows()[0]->ClaimButton().Click();
  // The button changes on the press itself, before any answer; this is the state a refusal has to
  // undo.
  EXPECT_EQ(events->Rows()[0]->ButtonText(), "Received");
  ASSERT_EQ(network.Of("LOB51").size(), 1U);
  LOB51_Response refused;
  refused.ErrorCode = -1;
  refused.ErrorMsg = "Not yet.";
  Answer(*network.Of("LOB51")[0], refused);
  EXPECT_EQ(DialogText(), "Not yet.");
  EXPECT_TRUE(events->Rows()[0]->ClaimButton().Interactable());
  EXPECT_EQ(events->Rows()[0]->ButtonText(), "Claim");
}

TEST_F(EventPopup, AClaimsAnswerAlwaysPaysButRebuildsOnlyTheEventOnScreen) {
  ClientConfig::UserInfo::SetCOIN(10);
  ClientConfig::UserInfo::SetRUBY(10);
  List(2);
  Show(Detail(1, 8, {Task(1, 1), Task(2, 1)}));
  events->Rows()[0]->ClaimButton().Click();
  // Kept so that this claim can be answered after the player has moved to another tab.
  const auto& claim = *network.Of("LOB51").back();
  events->Tabs()[1]->Click();
  Show(Detail(2, 7, {Task(9, 0)}));

  LOB51_Response paid;
  paid.EventId = 1;
  paid.TaskId = 1;
  // Balances are totals, not amounts to add: 10 coins become 310, not 320.
  paid.CurrentCoin = 310;
  paid.CurrentRuby = 40;
  paid.UpdateEventTasks = std::vector<EventTask>{Task(1, 2), Task(2, 1)};
  Answer(claim, paid);
  EXPECT_EQ(ClientConfig::UserInfo::COIN(), 310);
  EXPECT_EQ(ClientConfig::UserInfo::RUBY(), 40);
  ASSERT_EQ(events->Rows().size(), 1U);
  // Had the late answer been drawn here, there would be two rows, for tasks 1 and 2, in place of
  // the single task 9.
  EXPECT_EQ(events->Rows()[0]->TaskId(), 9) << "the other event's tasks stay off this tab";

  // On its own tab, an answer with the tasks rebuilds them; one without leaves them.
  events->Tabs()[0]->Click();
  Show(Detail(1, 8, {Task(1, 2), Task(2, 1)}));
  events->Rows()[1]->ClaimButton().Click();
  LOB51_Response bare;
  bare.EventId = 1;
  bare.CurrentCoin = 400;
  // A balance of -1 means no change: rubies stay at 40 while coins move to 400.
  bare.CurrentRuby = -1;
  Answer(*network.Of("LOB51").back(), bare);
  EXPECT_EQ(ClientConfig::UserInfo::COIN(), 400);
  EXPECT_EQ(ClientConfig::UserInfo::RUBY(), 40);
  // Without a task list the row keeps the text its press gave it.
  EXPECT_EQ(events->Rows()[1]->ButtonText(), "Received");
  // Three tasks where two are shown, so the row count alone proves the rebuild.
  paid.UpdateEventTasks = std::vector<EventTask>{Task(1, 2), Task(2, 2), Task(3, 0)};
  events->Rows()[1]->ClaimButton().Click();
  Answer(*network.Of("LOB51").back(), paid);
  EXPECT_EQ(events->Rows().size(), 3U);
}

}  // namespace
