// The mailbox and the events popup against the local server, as a new player
// meets them: mail read, a gift received once, mail deleted one and all, an
// event task claimed once, and balances and states that outlive a restart
// of the server.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "framework/config/user_info.h"
#include "lobby/popup_fixture.h"
#include "lobby/popups/event_task_row.h"
#include "lobby/popups/mail_detail_view.h"
#include "lobby/popups/mail_item_view.h"
#include "lobby/popups/popup_event_view.h"
#include "lobby/popups/popup_mail_script.h"
#include "lobby/server_link.h"
#include "protocol/ann/ann_messages.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/lob/lob_messages.h"

namespace {

using framework::ClientConfig;
using GameProtocol::ATH::ATH9_Request;
using GameProtocol::ATH::ATH9_Response;
using lobby_testing::Priority;

// Runs the popups over a server process: a click sends through the link, Run hands the queued
// answers back and steps frames, and the test compares what the popup shows with what a direct Ask
// reads from the server. Popup requests and direct ones go through the same client, so both act
// for whichever player signed in last. A restart replaces that client, so each test signs in again
// before it asks for more.
class AgainstServer : public lobby_testing::PopupFixture {
 protected:
  AgainstServer() {
    framework::NetworkLink::SetCurrent(&link);
    // The balances at sign-in are the baseline. Later checks add the reward to them, so they hold
    // whatever a new player starts with.
    start = link.SignIn();
  }
  // Lets the popups run, their answers arriving a frame after each request.
  void Run(double seconds) {
    // Deliver goes before the frame so that answers to requests sent by a click before Run, or
    // during the last frame, start their routines before this frame is stepped.
    for (double t = 0; t < seconds; t += kFrame) {
      link.Deliver();
      Frames(1);
    }
  }
  // Asked past the popups with a new request on each call, so it gives the server's count at that
  // moment and not one kept by the client.
  ATH9_Response Counters() { return ATH9_Response(link.Ask(ATH9_Request())); }

  lobby_testing::ServerLink link;
  GameProtocol::ATH::ATH0_Response start;
};

TEST_F(AgainstServer, ANewPlayersMailIsReadReceivedOnceAndDeleted) {
  EXPECT_EQ(Counters().UnReadNumberAnnounceSystem, 1);
  EXPECT_EQ(Counters().UnReadNumberAnnouncePerson, 2);
  Registry().PopupMail_ShowPopup(true, Priority::NORMAL);
  Run(0.5);
  auto& mail = Popup<lobby::PopupMailScript>();
  ASSERT_EQ(mail.Shown().size(), 1U);
  EXPECT_EQ(Counters().UnReadNumberAnnounceSystem, 0) << "the notice was read";

  mail.BtnTabCategoriesClicked(1);
  Run(0.3);
  ASSERT_EQ(mail.Shown().size(), 2U);
  ASSERT_EQ(mail.Shown()[0].Type, 2) << "the gift is the newest";
  // No row is clicked first: the detail view already holds the mail at index 0, the gift, so its
  // button receives that one.
  mail.Detail().GetNode().FindDescendant("btnReceive")->GetComponent<engine::Button>()->Click();
  Run(0.3);
  EXPECT_EQ(DialogText(), "You received 500 coins and 20 rubies.");
  ConfirmDialog();
  // A second receive is refused and the list is fetched again, still received.
  mail.Request_ReceiveGift(0);
  Run(0.3);
  EXPECT_TRUE(Dialogs().empty());
  EXPECT_TRUE(Shows("This gift was already received.")) << "the refusal is a notice";
  ASSERT_EQ(mail.Shown().size(), 2U);
  EXPECT_EQ(mail.Shown()[0].State, 2);

  mail.Rows()[1]->dlgItemClickHandler(1);
  mail.Rows()[1]->dlgItemDeleteHandler(1);
  ConfirmDialog();
  Run(0.3);
  ASSERT_EQ(mail.Shown().size(), 1U);
  EXPECT_EQ(mail.Shown()[0].Type, 2) << "the letter went, the gift stays";
  EXPECT_EQ(Counters().UnReadNumberAnnouncePerson, 0);

  // What follows reads stored data, not the old process's memory. SignIn finds this device's name
  // and password in the link, so it returns to the same player and does not make a fresh guest.
  link.Restart();
  auto again = link.SignIn();
  // Had the refused second receive paid as well, this would be start.Coin + 1000 and start.Ruby +
  // 40.
  EXPECT_EQ(again.Coin, start.Coin + 500);
  EXPECT_EQ(again.Ruby, start.Ruby + 20);
  GameProtocol::ANN::ANN1_Request personal;
  // Category 0 is the personal mail in a request, while the popup's tab for it is index 1; the two
  // numberings must not be mixed.
  personal.CateId = 0;
  GameProtocol::ANN::ANN1_Response kept(link.Ask(personal));
  ASSERT_TRUE(kept.Announces);
  ASSERT_EQ(kept.Announces->size(), 1U);
  EXPECT_EQ((*kept.Announces)[0].State, 2) << "received, and not to be received again";

  // Delete-all empties the personal mail; system mail stays.
  mail.ShowPopup(false);
  mail.ShowPopup(true);
  Run(0.5);
  mail.BtnTabCategoriesClicked(1);
  Run(0.3);
  mail.GetNode().FindDescendant("btnDeleteAll")->GetComponent<engine::Button>()->Click();
  ConfirmDialog();
  Run(0.3);
  EXPECT_TRUE(mail.Shown().empty());
  mail.BtnTabCategoriesClicked(0);
  Run(0.3);
  EXPECT_EQ(mail.Shown().size(), 1U);
}

TEST_F(AgainstServer, AnEventTaskIsClaimedOnceAndStaysClaimed) {
  const std::int16_t ready = Counters().EventTaskCanExchange;
  EXPECT_GE(ready, 1) << "a new player has a task waiting";
  Registry().ShowPopup_Event(true, Priority::NORMAL);
  Run(0.5);
  auto& events = Popup<lobby::PopupEventView>();
  int shown_tabs = 0;
  for (const auto& tab : events.Tabs()) shown_tabs += tab->GetNode().ActiveSelf();
  EXPECT_EQ(shown_tabs, 3);
  auto rows = events.Rows();
  ASSERT_EQ(rows.size(), 3U);
  ASSERT_TRUE(rows[0]->ClaimButton().Interactable());
  rows[0]->ClaimButton().Click();
  // No answer has been delivered yet, as Run comes after this: the text changes at the click
  // itself.
  EXPECT_EQ(rows[0]->ButtonText(), "Received");
  Run(0.3);
  EXPECT_EQ(ClientConfig::UserInfo::COIN(), start.Coin + 300);
  rows = events.Rows();
  EXPECT_FALSE(rows[0]->ClaimButton().Interactable());
  EXPECT_EQ(rows[0]->Task().Status, 2);
  EXPECT_EQ(Counters().EventTaskCanExchange, ready - 1);

  // The popup's button is disabled by now, so the second claim is sent around it and the server
  // itself has to refuse.
  GameProtocol::LOB::LOB51_Request twice;
  twice.EventId = rows[0]->EventId();
  twice.TaskId = rows[0]->TaskId();
  GameProtocol::LOB::LOB51_Response refused(link.Ask(twice));
  EXPECT_NE(refused.ErrorCode, 0);
  EXPECT_EQ(refused.ErrorMsg.value_or(""), "This reward was already claimed.");

  link.Restart();
  EXPECT_EQ(link.SignIn().Coin, start.Coin + 300);
  GameProtocol::LOB::LOB52_Request detail;
  detail.EventId = twice.EventId;
  GameProtocol::LOB::LOB52_Response after(link.Ask(detail));
  ASSERT_TRUE(after.Events);
  EXPECT_EQ(after.Events->EventTasks[0].Status, 2);
  EXPECT_EQ(after.Events->EventTasks[0].YourTimes, 1);
}

}  // namespace

namespace {

TEST_F(AgainstServer, OnePlayerCannotReachAnothersMail) {
  GameProtocol::ANN::ANN1_Request personal;
  personal.CateId = 0;
  GameProtocol::ANN::ANN1_Response mine(link.Ask(personal));
  ASSERT_TRUE(mine.Announces && !mine.Announces->empty());
  const std::int32_t gift = (*mine.Announces)[0].AnnouneId;

  // The link keeps one account for each device name, so this makes a second player and the
  // requests below are sent as that player, with the first one's mail id.
  const auto other = link.SignIn("another-device");
  GameProtocol::ANN::ANN2_Request take;
  take.AnnouneId = gift;
  take.State = 2;
  GameProtocol::ANN::ANN2_Response refused(link.Ask(take));
  EXPECT_NE(refused.ErrorCode, 0);
  EXPECT_EQ(refused.ErrorMsg.value_or(""), "That mail is not there any more.");
  take.State = 4;
  EXPECT_NE(GameProtocol::ANN::ANN2_Response(link.Ask(take)).ErrorCode, 0);
  EXPECT_EQ(link.SignIn("another-device").Coin, other.Coin);
  // And the first player's gift is still waiting.
  link.SignIn();
  EXPECT_EQ(GameProtocol::ANN::ANN1_Response(link.Ask(personal)).Announces->size(), 2U);
}

}  // namespace
