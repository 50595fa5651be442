// The mailbox against a scripted server: lists filed by the category they
// were asked for, reads counted once, gifts and deletions shown at once and
// put right when the server refuses them, and titles cut to fit.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "lobby/popup_fixture.h"
#include "lobby/popups/mail_detail_view.h"
#include "lobby/popups/mail_item_view.h"
#include "lobby/popups/popup_mail_controller.h"
#include "lobby/popups/popup_mail_script.h"
#include "protocol/ann/ann_messages.h"

namespace {

using framework::RuntimeCachedData;
using GameProtocol::ANN::ANN1_Request;
using GameProtocol::ANN::ANN1_Response;
using GameProtocol::ANN::ANN2_Request;
using GameProtocol::ANN::ANN2_Response;
using GameProtocol::ANN::Announce;
using lobby::MailItemView;
using lobby::PopupMailScript;
using lobby_testing::Priority;

// The tests play the server by hand: the scripted network records what the popup sends, and a test
// picks a recorded request and answers it when it likes. That lets them look at the popup while a
// request is pending and switch tabs or close it before the answer comes. ANN1 asks for the list
// of one category and ANN2 reports a change to a mail. The unread counters and the current network
// link are static state, set by the fixture before the popup opens. Category ids are not tab
// indexes: tab 0 shows system mail, tab 1 personal mail.
constexpr std::uint8_t kPersonal = 0, kSystem = 1;

// In these tests state 0 is unread, 1 read and 2 a gift received, while ANN2 also sends 3 to
// delete one mail and 4 to delete all. Type 2 is the mail that offers the receive button.
Announce Mail(std::int32_t id, std::int16_t type, std::uint8_t state, std::string title = "Mail") {
  Announce mail;
  mail.AnnouneId = id;
  mail.Type = type;
  mail.State = state;
  mail.Title = std::move(title);
  mail.Content = "Content " + std::to_string(id);
  mail.StartTime = "today";
  return mail;
}

// ErrorCode keeps its default, which the popup takes as success.
ANN1_Response List(std::vector<Announce> mails) {
  ANN1_Response answer;
  answer.Announces = std::move(mails);
  return answer;
}

class MailPopup : public lobby_testing::PopupFixture {
 protected:
  MailPopup() {
    // The link and the counters must be in place before ShowPopup, because opening already sends
    // the first list request.
    framework::NetworkLink::SetCurrent(&network);
    RuntimeCachedData::UnReadNumberAnnounceSystem = 2;
    RuntimeCachedData::UnReadNumberAnnouncePerson = 1;
    Registry().PopupMail_ShowPopup(true, Priority::NORMAL);
    Seconds(0.5);
    mail = &Popup<PopupMailScript>();
  }
  // Needs at least one ANN1 sent. Tests keep the reference while newer requests go out, so it
  // relies on recorded requests staying where they are.
  const lobby_testing::Scripted::Sent& LastList() { return *network.Of("ANN1").back(); }
  std::uint8_t CateOf(const lobby_testing::Scripted::Sent& sent) { return ANN1_Request(sent.table).CateId; }
  void Answer(const lobby_testing::Scripted::Sent& sent, const GameProtocol::Protocol::ResponseBase& answer) {
    // The two frames give the popup time to take in the answer and redraw before the checks.
    network.Answer(sent, answer);
    Frames(2);
  }
  std::vector<ANN2_Request> Changes() {
    std::vector<ANN2_Request> changes;
    for (const auto* sent : network.Of("ANN2")) changes.emplace_back(sent->table);
    return changes;
  }
  bool Loading() { return mail->GetNode().FindDescendant("goLoading")->ActiveSelf(); }

  lobby_testing::Scripted network;
  PopupMailScript* mail = nullptr;
};

TEST_F(MailPopup, OpensOnTheSystemTabAndReadsTheFirstMailOnce) {
  ASSERT_EQ(network.Of("ANN1").size(), 1U);
  EXPECT_EQ(CateOf(LastList()), kSystem);
  EXPECT_TRUE(Loading());
  Answer(LastList(), List({Mail(7, 0, 0, "Maintenance"), Mail(8, 3, 0)}));
  EXPECT_FALSE(Loading());
  ASSERT_EQ(mail->Rows().size(), 2U);
  EXPECT_TRUE(Shows("Content 7"));
  // The first row is chosen: read once, and counted once.
  ASSERT_EQ(Changes().size(), 1U);
  EXPECT_EQ(Changes()[0].AnnouneId, 7);
  EXPECT_EQ(Changes()[0].State, 1);
  EXPECT_EQ(RuntimeCachedData::UnReadNumberAnnounceSystem, 1);
  // Rows are chosen by their own buttons.
  auto press = [&](size_t row) {
    mail->Rows()[row]->GetNode().Find("btnItem")->GetComponent<engine::Button>()->Click();
  };
  press(1);
  EXPECT_EQ(mail->Detail().CachedIndex(), 1);
  // Both mails are read by now, so these two presses report nothing: the changes stay at 2, and
  // the counter has gone from 2 to 1 to 0.
  press(0);
  press(1);
  EXPECT_EQ(Changes().size(), 2U);
  EXPECT_EQ(RuntimeCachedData::UnReadNumberAnnounceSystem, 0);
  // System mail has no delete-all and its rows no delete action.
  EXPECT_FALSE(mail->GetNode().FindDescendant("btnDeleteAll")->ActiveSelf());
  EXPECT_FALSE(mail->Rows()[0]->dlgItemDeleteHandler);
}

TEST_F(MailPopup, AListIsFiledUnderItsOwnCategoryAndDrawnOnlyOnItsTab) {
  // Taken before the tab changes, since LastList() gives the personal request afterwards.
  const auto& system = LastList();
  mail->BtnTabCategoriesClicked(1);  // personal, before the system list came
  const auto& personal = LastList();
  ASSERT_EQ(CateOf(personal), kPersonal);
  // The answer itself names no category, so the popup has to file it by the request it belongs to.
  // The spinner stays because the personal list is still awaited.
  Answer(system, List({Mail(1, 0, 1, "System notice")}));
  EXPECT_TRUE(mail->Rows().empty()) << "the system list is not drawn on the personal tab";
  EXPECT_TRUE(Loading());
  Answer(personal, List({Mail(2, 3, 1, "Letter")}));
  ASSERT_EQ(mail->Rows().size(), 1U);
  EXPECT_TRUE(mail->Rows()[0]->dlgItemDeleteHandler) << "personal mail can be deleted";
  // Back on the system tab, its list comes from the cache: no request.
  const size_t asked = network.Of("ANN1").size();
  mail->BtnTabCategoriesClicked(0);
  EXPECT_EQ(network.Of("ANN1").size(), asked);
  EXPECT_TRUE(Shows("System notice"));
  EXPECT_FALSE(mail->Rows()[0]->dlgItemDeleteHandler);
}

TEST_F(MailPopup, AFailedListHidesTheSpinnerAndShowsTheServersText) {
  ANN1_Response refused;
  refused.ErrorCode = -1;
  refused.ErrorMsg = "Mail is resting.";
  Answer(LastList(), refused);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(DialogText(), "Mail is resting.");
}

TEST_F(MailPopup, AReceivedGiftRedrawsTheListAndARefusalFetchesItAgain) {
  mail->BtnTabCategoriesClicked(1);
  // All four are already read, so choosing rows sends no ANN2 and the last one recorded below is
  // the gift request. Handlers take row indexes, not ids: row 3 holds mail 4.
  Answer(LastList(), List({Mail(1, 3, 1), Mail(2, 3, 1), Mail(3, 3, 1), Mail(4, 2, 1, "Gift")}));
  mail->Rows()[3]->dlgItemClickHandler(3);
  EXPECT_TRUE(mail->Detail().GetNode().FindDescendant("btnReceive")->ActiveSelf());
  mail->Request_ReceiveGift(3);
  // Shown received at once, the first row chosen again.
  EXPECT_EQ(mail->Shown()[3].State, 2);
  EXPECT_EQ(mail->Detail().CachedIndex(), 0);
  mail->Rows()[3]->dlgItemClickHandler(3);
  auto* receive = mail->Detail().GetNode().FindDescendant("btnReceive")->GetComponent<engine::Button>();
  EXPECT_FALSE(receive->Interactable());
  EXPECT_TRUE(Shows("Received"));

  // Counted before the refusal, so that exactly one new fetch can be told from the earlier ones.
  const size_t asked = network.Of("ANN1").size();
  ANN2_Response refused;
  refused.ErrorCode = -1;
  refused.ErrorMsg = "This gift was already received.";
  Answer(*network.Of("ANN2").back(), refused);
  ASSERT_EQ(network.Of("ANN1").size(), asked + 1) << "the category is fetched again";
  EXPECT_EQ(CateOf(LastList()), kPersonal);
  // The fresh list replaces the popup's copy: the gift moves from row 3 to row 1, and its state
  // goes back from 2 to 1.
  Answer(LastList(), List({Mail(1, 3, 1), Mail(4, 2, 1, "Gift")}));
  EXPECT_EQ(mail->Shown().size(), 2U);
  EXPECT_EQ(mail->Shown()[1].State, 1) << "the server's word stands";
}

TEST_F(MailPopup, DeletingAsksFirstAndDeleteAllFetchesThePersonalListAgain) {
  mail->BtnTabCategoriesClicked(1);
  Answer(LastList(), List({Mail(5, 3, 1), Mail(6, 3, 1)}));
  mail->Rows()[1]->dlgItemDeleteHandler(1);
  EXPECT_EQ(DialogText(), "Delete this mail?");
  ConfirmDialog();
  ASSERT_EQ(Changes().back().State, 3);
  EXPECT_EQ(Changes().back().AnnouneId, 6);
  // The row is gone before the server has answered the deletion.
  EXPECT_EQ(mail->Shown().size(), 1U);

  mail->GetNode().FindDescendant("btnDeleteAll")->GetComponent<engine::Button>()->Click();
  ConfirmDialog();
  EXPECT_EQ(Changes().back().State, 4);
  // Mail 5 is the only one left after the first deletion.
  EXPECT_EQ(Changes().back().AnnouneId, 5);
  EXPECT_EQ(CateOf(LastList()), kPersonal);
  // An empty list is a valid answer: no row can be chosen, so nothing is left to receive or
  // delete.
  Answer(LastList(), List({}));
  EXPECT_TRUE(mail->Rows().empty());
  EXPECT_FALSE(
      mail->GetNode().FindDescendant("btnDeleteAll")->GetComponent<engine::Button>()->Interactable());
  EXPECT_FALSE(mail->Detail().GetNode().FindDescendant("btnReceive")->ActiveSelf());
}

TEST_F(MailPopup, ClosingForgetsTheListsAndTheAnswersStillOnTheirWay) {
  const auto& pending = LastList();
  mail->ShowPopup(false);
  Answer(pending, List({Mail(1, 0, 0)}));
  EXPECT_TRUE(mail->Rows().empty());
  // A forgotten category gives a null pointer, not an empty list, so the late answer was not filed
  // either.
  EXPECT_EQ(mail->MailController()->Mails(kSystem), nullptr);
  mail->ShowPopup(true);
  Seconds(0.5);
  // One request from the fixture's opening and one from this one.
  EXPECT_EQ(network.Of("ANN1").size(), 2U) << "every opening loads anew";
}

// Up to 36 characters pass unchanged. At 37 the first 33 are kept and three dots added, which
// makes 36 again.
TEST(MailRow, TitlesLongerThan36CharactersAreCut) {
  EXPECT_EQ(MailItemView::ShownTitle(std::string(36, 'a')), std::string(36, 'a'));
  EXPECT_EQ(MailItemView::ShownTitle(std::string(37, 'a')), std::string(33, 'a') + "...");
  // Letters, not bytes: a Vietnamese title keeps its accents whole.
  std::string accented;
  // This letter takes several bytes in UTF-8, so a cut at 33 bytes would keep far fewer than 33
  // letters and could split one.
  for (int i = 0; i < 37; ++i) accented += "ấ";
  std::string cut;
  for (int i = 0; i < 33; ++i) cut += "ấ";
  EXPECT_EQ(MailItemView::ShownTitle(accented), cut + "...");
}

}  // namespace
