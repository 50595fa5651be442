// Team invitations against a scripted server: the incoming-invite dialog
// with its queue, countdown, block and add-friend button; the invite-friends
// list; the accept-play popup; and the create-room popup's checks.
#include <gtest/gtest.h>

#include "engine/scene/layout_loader.h"
#include "engine/scene/node.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/label.h"
#include "engine/ui/toggle.h"
#include "framework/config/user_info.h"
#include "framework/core/data_dispatcher.h"
#include "lobby/invite/accept_play_view.h"
#include "lobby/invite/invite_friend_item.h"
#include "lobby/invite/invite_friend_view.h"
#include "lobby/invite/popup_create_room_script.h"
#include "lobby/invite/popup_invite.h"
#include "lobby/popup_fixture.h"
#include "protocol/fri/fri_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/sbi/sbi_messages.h"

namespace {

using GameProtocol::FRI::FRI0_AddFriend_Request;
using GameProtocol::FRI::FRI0_AddFriend_Response;
using GameProtocol::MAH::InvitePlayer;
using GameProtocol::MAH::MAH3_Invite_Push;
using GameProtocol::MAH::MAH3_Invite_Request;
using GameProtocol::MAH::MAH3_Invite_Response;
using GameProtocol::MAH::MAH7_ListPlayer_Response;
using GameProtocol::MAH::MAH8_AcceptInvite_Request;
using GameProtocol::SBI::SBI3_CreateRoomMaster_Request;
using GameProtocol::SBI::SBI3_CreateRoomMaster_Response;
using lobby_testing::Priority;

// Builds the push a server would send for one inviter. Only the sender, the name, the countdown
// length and the friend flag vary between tests; the other fields keep fixed values, so that a
// difference in behaviour comes from these four.
MAH3_Invite_Push Invitation(std::int64_t from, std::string nickname, std::int32_t seconds = 15,
                            bool friends = false) {
  MAH3_Invite_Push push;
  push.UserId = from;
  push.Nickname = std::move(nickname);
  push.Rankname = "Gold";
  push.Message = "Team up?";
  push.Avatar = "3";
  push.Level = 12;
  push.IsFriend = friends;
  // This length drives the dialog's countdown: 3 makes a test expire quickly, and 0 means no
  // countdown at all.
  push.HideInviteDialogTime = seconds;
  push.RefuseInviteTime = 5;
  return push;
}

// Answers as (inviter, state).
using Sent = std::vector<std::pair<std::int64_t, std::int16_t>>;

// The constructor makes `network` the current link, so a popup's requests are recorded there by
// code and a test answers them by hand. The derived fixtures share this link and Answers(), which
// reads back each MAH8 that a popup sent.
class InvitePopups : public lobby_testing::PopupFixture {
 protected:
  InvitePopups() { framework::NetworkLink::SetCurrent(&network); }

  // Instantiates the layout on the first call and returns the same dialog afterwards. A test that
  // destroys the dialog's node has to empty dialog_ as well if it wants the next call to build a
  // new one.
  lobby::PopupInvite& Dialog() {
    if (!dialog_)
      dialog_ = engine::LayoutLoader::Global()
                    .Instantiate("ui/popup_invite.xml", Screen())
                    .GetComponent<lobby::PopupInvite>();
    return *dialog_;
  }
  bool DialogShown() { return Dialog().GetNode().ActiveSelf(); }
  // The answers sent so far.
  Sent Answers() {
    Sent answers;
    // Each recorded table is read back into a request, in the order the link lists them. In the
    // dialog's tests the state is 1 for agree, 0 for deny, and -1 when the time runs out with the
    // block toggle on.
    for (const auto* sent : network.Of("MAH8")) {
      MAH8_AcceptInvite_Request answer(sent->table);
      answers.emplace_back(answer.UserId, answer.AcceptState);
    }
    return answers;
  }
  // A failed ASSERT leaves only this helper and not the test that called it, which then carries on
  // without the click.
  void Press(const char* name) {
    auto* button = Dialog().GetNode().FindDescendant(name)->GetComponent<engine::Button>();
    ASSERT_TRUE(button->Interactable()) << name;
    button->Click();
    // The half second also counts against the next invitation's time, since that one comes up
    // within it.
    Seconds(0.5);  // the dismissal plays out
  }

  lobby_testing::Scripted network;
  engine::Handle<lobby::PopupInvite> dialog_;
};

// Shows three invitations at once, denies the first and agrees to the second. A deny brings up the
// next in the queue, while an agree empties the queue, because the player is then taken.
TEST_F(InvitePopups, InvitationsWaitTheirTurnAndAgreeingDropsTheRest) {
  Dialog().Show(Invitation(1, "Alder"), true);
  Dialog().Show(Invitation(2, "Clover"), true);
  Dialog().Show(Invitation(3, "Rowan"), true);
  // These four seconds are spent on Alder alone. Were Clover's 15 s running from its arrival,
  // fewer than 11 would be left when it comes up, and the check for more than 14.5 would fail.
  Seconds(4);
  EXPECT_TRUE(Shows("Alder"));
  EXPECT_FALSE(Shows("Clover"));
  Press("btnDeny");
  ASSERT_TRUE(DialogShown());
  EXPECT_TRUE(Shows("Clover"));
  EXPECT_GT(Dialog().TimeLeft(), 14.5f) << "each invitation has its own full time";
  Press("btnAgree");
  EXPECT_FALSE(DialogShown());
  // The whole list is compared, so an answer sent on Rowan's behalf would fail here too.
  EXPECT_EQ(Answers(), (Sent{{1, 0}, {2, 1}})) << "Rowan's invitation is dropped unanswered";
  EXPECT_TRUE(lobby::PopupInvite::Queue().empty());
}

// Runs three invitations through the one dialog: the first expires, the second is answered shortly
// before its end, and the third has no time limit. Answers() keeps growing, so each comparison
// also shows that nothing was added for the earlier ones.
TEST_F(InvitePopups, TheCountdownDeniesOnceByTheToggleAndAnAnswerStopsIt) {
  Dialog().Show(Invitation(1, "Alder", 3), true);
  Dialog().GetNode().FindDescendant("toggleBlock")->GetComponent<engine::Toggle>()->SetIsOn(true);
  Seconds(2);
  // Two of the three seconds have passed, so the label reads 1.
  EXPECT_TRUE(Shows("1"));
  Seconds(2);
  // The time ran out about a second ago; one pair and not two shows that expiry answers a single
  // time. With the toggle on, the state is -1 and not the 0 of a plain deny.
  EXPECT_EQ(Answers(), (Sent{{1, -1}}));

  // An agree just before the end is never followed by a denial.
  Dialog().Show(Invitation(2, "Clover", 3), true);
  // Press adds its own half second to these 2.5, so the old 3 s deadline falls in the dismissal.
  // The 5 s that follow would give a countdown still running the time to send its denial.
  Seconds(2.5);
  Press("btnAgree");
  Seconds(5);
  EXPECT_EQ(Answers(), (Sent{{1, -1}, {2, 1}}));

  // No time from the server: no countdown and no answer of its own.
  Dialog().Show(Invitation(3, "Rowan", 0), true);
  // Sixty seconds is four times the usual 15, long enough for a default countdown to have shown
  // itself.
  Seconds(60);
  EXPECT_TRUE(DialogShown());
  EXPECT_EQ(Answers().size(), 2U);
  EXPECT_FALSE(Dialog().GetNode().FindDescendant("txtTimeLeft")->ActiveSelf());
}

// Passes one dialog through two strangers and then a friend, to show that the add-friend button is
// set up anew for each invitation and doesn't keep the state the last one left.
TEST_F(InvitePopups, AddFriendIsOfferedAgainToEachInviter) {
  Dialog().Show(Invitation(1, "Alder"), true);
  Dialog().Show(Invitation(2, "Clover"), true);
  Dialog().Show(Invitation(3, "Rowan", 15, true), true);
  Seconds(0.5);
  // The pointer is kept for the whole test, which works because the three invitations reuse the
  // same dialog and its nodes.
  auto* add = Dialog().GetNode().FindDescendant("btnRequestFriend");
  add->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(network.Of("FRI0").size(), 1U);
  EXPECT_EQ(FRI0_AddFriend_Request(network.Of("FRI0")[0]->table).PlayerId, 1);
  // The button is disabled by the press itself, before the server has answered, so a second press
  // can't send a second request.
  EXPECT_FALSE(add->GetComponent<engine::Button>()->Interactable());
  FRI0_AddFriend_Response refused;
  refused.ErrorCode = 1;
  refused.ErrorMsg = "Alder has too many friends.";
  network.Answer(*network.Of("FRI0")[0], refused);
  Frames(2);
  EXPECT_TRUE(Shows("Alder has too many friends."));

  // Alder's button was pressed and refused; denying Alder brings up Clover, for whom the button
  // has to be enabled again.
  Press("btnDeny");
  EXPECT_TRUE(add->ActiveSelf());
  EXPECT_TRUE(add->GetComponent<engine::Button>()->Interactable()) << "Clover may be asked too";
  Press("btnDeny");
  EXPECT_FALSE(add->ActiveSelf()) << "Rowan is a friend already";
  EXPECT_TRUE(Dialog().GetNode().FindDescendant("iconIsFriend")->ActiveSelf());
}

// The queue belongs to the class and not to one dialog, so it would outlive the lobby that filled
// it. Destroying the dialog must therefore empty it, or Clover's old invitation would still be
// waiting in the next lobby.
TEST_F(InvitePopups, LeavingTheLobbyForgetsTheWaitingInvitations) {
  Dialog().Show(Invitation(1, "Alder"), true);
  Dialog().Show(Invitation(2, "Clover"), true);
  Seconds(0.5);
  Dialog().GetNode().Destroy();
  // Lets the destruction run its course before the queue is looked at.
  Frames(2);
  // With the handle emptied, the Show below goes to a newly built dialog.
  dialog_ = nullptr;
  EXPECT_TRUE(lobby::PopupInvite::Queue().empty());
  Dialog().Show(Invitation(3, "Rowan"), true);
  Seconds(0.5);
  EXPECT_TRUE(DialogShown()) << "a new lobby shows its first invitation";
  EXPECT_TRUE(Shows("Rowan"));
}

// One entry of the server's list. The fixed level 7 is what the row later shows as "(LV.7)".
InvitePlayer Player(std::int64_t id, std::string nickname, bool invited = false) {
  InvitePlayer player;
  player.UserId = id;
  player.Nickname = std::move(nickname);
  player.Avatar = "1";
  player.Level = 7;
  player.Invited = invited;
  return player;
}

// Three MAH7 requests are made here and answered by their index: 0 from opening the popup, 1 from
// the refresh button, 2 from the direct call at the end. Going from five players to three shows
// that surplus rows leave Rows().
TEST_F(InvitePopups, TheListReusesItsRowsAndMarksAnInvitationAtOnce) {
  Registry().ShowPopupInviteFriend(false, Priority::NORMAL);
  auto& list = Popup<lobby::InviteFriendView>();
  ASSERT_EQ(network.Of("MAH7").size(), 1U) << "the popup opens and asks at once";
  MAH7_ListPlayer_Response five;
  five.InvitePlayers = std::vector<InvitePlayer>{Player(1, "A"), Player(2, "B"), Player(3, "C", true),
                                                 Player(4, "D"), Player(5, "E")};
  network.Answer(*network.Of("MAH7")[0], five);
  Frames(2);
  ASSERT_EQ(list.Rows().size(), 5U);

  list.GetNode().FindDescendant("_btnRefresh")->GetComponent<engine::Button>()->Click();
  MAH7_ListPlayer_Response three;
  three.InvitePlayers =
      std::vector<InvitePlayer>{Player(8, "<b>Wren</b>"), Player(9, "Sorrel", true), Player(10, "Tansy")};
  network.Answer(*network.Of("MAH7")[1], three);
  Seconds(0.5);
  // Taken after the second answer, because these row pointers are used for the rest of the test.
  auto rows = list.Rows();
  ASSERT_EQ(rows.size(), 3U);
  // The stripe goes by the row's place: rows 0 and 2 have it and row 1 does not.
  EXPECT_EQ((std::vector<bool>{rows[0]->StripeShown(), rows[1]->StripeShown(), rows[2]->StripeShown()}),
            (std::vector<bool>{true, false, true}));
  EXPECT_TRUE(Shows("<b>Wren</b> (LV.7)")) << "a nickname is shown as sent";
  // The mark comes from the server's flag for Sorrel. In the first list the second place held B,
  // who was not invited.
  EXPECT_TRUE(rows[1]->Invited());

  // Tansy stands in the third place, where C was marked as invited in the first list.
  rows[2]->GetNode().FindDescendant("_btnInvite")->GetComponent<engine::Button>()->Click();
  ASSERT_EQ(network.Of("MAH3").size(), 1U);
  EXPECT_EQ(MAH3_Invite_Request(network.Of("MAH3")[0]->table).UserId, 10);
  EXPECT_TRUE(rows[2]->Invited()) << "before any answer";
  MAH3_Invite_Response busy;
  busy.ErrorCode = -1;
  busy.ErrorMsg = "That player is busy.";
  network.Answer(*network.Of("MAH3")[0], busy);
  Frames(2);
  EXPECT_TRUE(Shows("That player is busy."));
  // The mark is set by the press and isn't taken back when the server refuses, so the row keeps it
  // until a new list arrives.
  EXPECT_TRUE(rows[2]->Invited()) << "a refusal leaves the mark";

  // A failed list changes nothing.
  list.RequestFriend();
  // Carries an error code and no players. Taking it for an empty list would clear the three rows
  // on show.
  MAH7_ListPlayer_Response failed;
  failed.ErrorCode = -1;
  network.Answer(*network.Of("MAH7")[2], failed);
  Frames(2);
  EXPECT_EQ(list.Rows().size(), 3U);
}

// Runs the accept-play popup on the same recorded link. Popup and Press hide the inherited ones of
// the same name, so these tests address this popup and not the invite dialog.
class AcceptPlay : public InvitePopups {
 protected:
  // The qualified call is needed: this function hides the base template, and an unqualified
  // Popup<...> would not find it.
  lobby::AcceptPlayView& Popup() { return lobby_testing::PopupFixture::Popup<lobby::AcceptPlayView>(); }
  // Unlike the inherited Press, this one doesn't demand an enabled button and runs a single frame,
  // so a test can press again while the popup is still closing.
  void Press(const char* name) {
    Popup().GetNode().FindDescendant(name)->GetComponent<engine::Button>()->Click();
    Frames(1);
  }
  // What each answer carried in UserId (AcceptState is always 0).
  std::vector<std::int64_t> UserIds() {
    // The id alone tells the answers apart: the inviter's id for accept, 0 for a decline or a
    // timeout, and -1 for skip.
    std::vector<std::int64_t> ids;
    for (auto [id, state] : Answers()) {
      EXPECT_EQ(state, 0);
      ids.push_back(id);
    }
    return ids;
  }
};

// The popup counts down its own 15 s; the 5 and 30 passed in only appear in the skip button's
// text. The second invitation waits behind the first and comes up after the automatic decline.
TEST_F(AcceptPlay, ItDeclinesAfterFifteenSecondsAndThenShowsTheNext) {
  Registry().ShowPopupAcceptPlay(41, 5, 30, "Alder wants to play", Priority::NORMAL);
  Registry().ShowPopupAcceptPlay(42, 5, 30, "Clover wants to play", Priority::NORMAL);
  Frames(2);
  EXPECT_TRUE(Shows("15 s"));
  EXPECT_TRUE(Shows("Skip 5m 30s"));
  // Counts only what stands behind the popup on show: two were requested and one is waiting.
  EXPECT_EQ(Popup().Waiting(), 1U);
  // At 15.5 s the label already reads 0, yet nothing has been sent. The decline goes out within
  // the next second.
  Seconds(15.5);
  EXPECT_TRUE(Shows("0 s"));
  EXPECT_TRUE(UserIds().empty());
  Seconds(1);
  EXPECT_EQ(UserIds(), (std::vector<std::int64_t>{0}));
  // Gives the first popup time to close and the second to open.
  Seconds(2.5);
  EXPECT_TRUE(Popup().IsShowing());
  EXPECT_EQ(Popup().UserId(), 42);
  EXPECT_TRUE(Shows("Clover wants to play"));
}

// Takes the three buttons in turn, each with a second invitation waiting. UserIds() grows through
// the test, from {41} to {41, -1} to {41, -1, 0}, so each comparison also shows that an earlier
// press sent no late answer.
TEST_F(AcceptPlay, AcceptSendsTheInviterAndSkipDropsWhatWaits) {
  Registry().ShowPopupAcceptPlay(41, 1, 0, "Alder", Priority::NORMAL);
  Registry().ShowPopupAcceptPlay(42, 1, 0, "Clover", Priority::NORMAL);
  Frames(2);
  Press("_btnAccept");
  Press("_btnAccept");  // pressed again while it closes: one answer
  Seconds(3);
  EXPECT_EQ(UserIds(), (std::vector<std::int64_t>{41}));
  EXPECT_FALSE(Popup().IsShowing());
  EXPECT_EQ(Popup().Waiting(), 0U) << "Clover's invitation is dropped";

  Registry().ShowPopupAcceptPlay(43, 1, 0, "Rowan", Priority::NORMAL);
  Registry().ShowPopupAcceptPlay(44, 1, 0, "Tansy", Priority::NORMAL);
  Frames(2);
  Press("_btnSkip");
  Seconds(3);
  EXPECT_EQ(UserIds(), (std::vector<std::int64_t>{41, -1}));
  EXPECT_FALSE(Popup().IsShowing());

  Registry().ShowPopupAcceptPlay(45, 1, 0, "Wren", Priority::NORMAL);
  Registry().ShowPopupAcceptPlay(46, 1, 0, "Pebble", Priority::NORMAL);
  Frames(2);
  // A decline sends the same 0 as a timeout and keeps the queue, unlike accept and skip.
  Press("_btnDelince");
  Seconds(3);
  EXPECT_EQ(UserIds(), (std::vector<std::int64_t>{41, -1, 0}));
  EXPECT_EQ(Popup().UserId(), 46) << "a decline shows the next";
}

// Opens the popup with a balance of 500 ruby, which lies between the stakes 100 and 1000. Option 1
// can therefore be paid and option 2 can't, and the tests choose between them by index.
class CreateRoom : public InvitePopups {
 protected:
  CreateRoom() {
    framework::ClientConfig::UserInfo::SetRUBY(500);
    Registry().PopupCreateRoom_ShowPopup(true, {0, 100, 1000}, {2, 4}, Priority::NORMAL);
    Frames(2);
    popup = lobby::PopupCreateRoomScript::Instance();
  }
  engine::Node& Part(const char* name) { return *popup->GetNode().FindDescendant(name); }
  // `stake` is an index into the drop-down and not an amount: 1 picks 100. `count` stays text, so
  // a test can type something that isn't a number.
  void Fill(const std::string& name, int stake, const std::string& count) {
    Part("inputNewName").GetComponent<engine::InputField>()->SetText(name);
    Part("ddBetting").GetComponent<engine::Dropdown>()->SetValue(stake);
    Part("inputMaxPlayer").GetComponent<engine::InputField>()->SetText(count);
    Part("btnSubmit").GetComponent<engine::Button>()->Click();
    Frames(2);
  }
  std::string Error() { return Part("txtError").GetComponent<engine::Label>()->ShownText(); }

  lobby::PopupCreateRoomScript* popup = nullptr;
};

TEST_F(CreateRoom, ChecksTheRubyFirstThenTheName) {
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Part("ddBetting").GetComponent<engine::Dropdown>()->Options(),
            (std::vector<std::string>{"0", "100", "1,000"}));
  // Both the name and the stake are wrong here: the name is empty and 1000 is more than the 500
  // held. Which complaint appears shows the order of the checks.
  Fill("", 2, "4");
  EXPECT_FALSE(Dialogs().empty()) << "the top-up offer comes before the missing name";
  EXPECT_TRUE(Error().empty());
  // Turns the offer down, so that the next Fill works on the popup with no dialog over it.
  Dialogs().back()->ButtonCancel->Click();
  Frames(2);
  // A name of spaces counts as missing. The stake is now 100, which 500 covers, so the check of
  // the name is reached.
  Fill("   ", 1, "4");
  EXPECT_EQ(Error(), "Nickname is required!");
  Fill("Den", 1, "four");
  // Covers the whole test: none of the three submissions reached the server.
  EXPECT_TRUE(network.Of("SBI3").empty()) << "a count that is not a number sends nothing";
}

TEST_F(CreateRoom, SendsTheTrimmedNameAndOpensTheRoom) {
  Fill("  Fox den  ", 1, " 4 ");
  ASSERT_EQ(network.Of("SBI3").size(), 1U);
  SBI3_CreateRoomMaster_Request asked(network.Of("SBI3")[0]->table);
  EXPECT_EQ(asked.RoomName.value_or(""), "Fox den");
  EXPECT_EQ(asked.Blind, 100);
  EXPECT_EQ(asked.MaxPlayer, 4);
  EXPECT_EQ(asked.JoinMode, 1);
  // The fallback "?" tells an absent password from an empty one; the request must carry an empty
  // string.
  EXPECT_EQ(asked.Password.value_or("?"), "");

  SBI3_CreateRoomMaster_Response refused;
  refused.ErrorCode = -1;
  refused.ErrorMsg = "A room has 2 to 4 players.";
  network.Answer(*network.Of("SBI3")[0], refused);
  Frames(2);
  EXPECT_EQ(Error(), "A room has 2 to 4 players.");

  // Option 0 is the stake of 0. The popup stays usable after the refusal, and this second
  // submission becomes request 1.
  Fill("Fox den", 0, "2");
  SBI3_CreateRoomMaster_Response made;
  made.GameId = 77;
  made.Address = "127.0.0.1:5056";
  network.Answer(*network.Of("SBI3")[1], made);
  Frames(2);
  auto& store = framework::DataDispatcher::Instance();
  // The game id is kept in two places, the "InGame" extras and the player's preferences, and both
  // must hold 77.
  EXPECT_EQ(store.GetExtra<std::int32_t>("InGame", "GameId", 0), 77);
  EXPECT_EQ(store.GetExtra("InGame", "Address_game", ""), "127.0.0.1:5056");
  EXPECT_EQ(engine::Preferences::Player().GetInt("GameId", 0), 77);
  EXPECT_FALSE(Part("goBackground").ActiveSelf());
  // Opening the popup again must clear "Fox den" and "2" left from the last submission.
  Registry().PopupCreateRoom_ShowPopup(true, {0}, {2}, Priority::NORMAL);
  EXPECT_TRUE(Part("inputNewName").GetComponent<engine::InputField>()->Text().empty());
  EXPECT_TRUE(Part("inputMaxPlayer").GetComponent<engine::InputField>()->Text().empty());
}

}  // namespace
