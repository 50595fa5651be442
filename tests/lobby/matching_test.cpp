// Matchmaking in the lobby: a mode's description as the slots and the guide
// show it, and the matching popup with its room controller: the places of
// the room as the server reports them, the waiting clock, cancelling, and
// the hand-over to the game server, shown or hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "engine/services/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/config/server_config.h"
#include "framework/core/data_dispatcher.h"
#include "lobby/matching/game_mode_text.h"
#include "lobby/matching/matching_player_view.h"
#include "lobby/matching/room_controller.h"
#include "network/client/tarvic_client.h"
#include "popup_fixture.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/sbi/sbi_messages.h"

namespace {

using lobby::GameModeText;
using namespace GameProtocol;

// Split works by position: four characters of head, one dropped, the rest the name. In
// "2v2-Flagship" the dropped character is the F, so the name is "lagship" and no longer counts as
// a flag mode. The match ignores case, as "capture FLAG" shows.
TEST(GameModeText, SplitsTheHeadFromTheNameAndKnowsAFlagMode) {
  struct Case {
    std::string description, head, name;
    bool flag;
  };
  const std::vector<Case> cases{
      {"1vs1 Capture Flag", "1vs1", "Capture Flag", true},
      {"4FFA Death Match", "4FFA", "Death Match", false},
      {"2vs2 capture FLAG", "2vs2", "capture FLAG", true},
      {"2v2-Flagship", "2v2-", "lagship", false},  // the fifth character is the separator, whatever it is
      {"1vs1 ", "1vs1", "", false},                // five characters: no name
      {"1v1", "1v1", "", false},                   // too short: shown whole
      {"", "", "", false},
      {"Đấu 1 Cờ flag", "Đấu ", " Cờ flag", true},  // characters, not bytes
  };
  for (const Case& each : cases) {
    const GameModeText text = GameModeText::Split(each.description);
    EXPECT_EQ(text.head, each.head) << each.description;
    EXPECT_EQ(text.name, each.name) << each.description;
    EXPECT_EQ(text.IsFlag(), each.flag) << each.description;
  }
  // Both labels are built from the same split: the slot puts the name on a line of its own, the
  // guide keeps it after a space, each with its own colour.
  EXPECT_EQ(GameModeText::Split("1vs3 Capture Flag").SlotLabel(),
            "1vs3\n<color=#2c4993>Capture Flag</color>");
  EXPECT_EQ(GameModeText::Split("1vs3 Capture Flag").GuideTitle(),
            "1vs3 <color=#40150C>Capture Flag</color>");
}

// Takes whole seconds. Minutes never roll over into hours, so 3600 reads 60:00; 62 is one minute
// and two seconds.
TEST(MatchingWaitingClock, CountsMinutesAndSecondsWithTwoDigitsEach) {
  EXPECT_EQ(lobby::MatchingPlayerView::FormatWaiting(1), "00:01");
  EXPECT_EQ(lobby::MatchingPlayerView::FormatWaiting(62), "01:02");
  EXPECT_EQ(lobby::MatchingPlayerView::FormatWaiting(3600), "60:00");
}

// Loads the real popup layout over a scripted link, and each test plays the server: it answers the
// requests that link_ recorded, or hands pushes straight to the room controller.
class MatchingPopup : public lobby_testing::PopupFixture {
 protected:
  MatchingPopup() {
    // The link is made current before the layout is loaded, so whatever the popup sends finds
    // link_ in place. The client is shared by the whole process, hence a reset here and another in
    // the destructor.
    framework::NetworkLink::SetCurrent(&link_);
    Network::TarvicClient::Reset();
    engine::LayoutLoader::Global().Instantiate("ui/popup_matching_player.xml", Screen());
    Frames(1);
  }
  ~MatchingPopup() override { Network::TarvicClient::Reset(); }

  lobby::MatchingPlayerView& View() { return *lobby::MatchingPlayerView::Instance(); }
  lobby::RoomController& Room() { return *View().Room(); }
  // Goes round the link: the opcode and dictionary go directly to HandlePush, whose routine is
  // started on the scheduler and given a frame.
  void Push(const Protocol::PushBase& push) {
    engine::RoutineScheduler::Current().Start(Room().HandlePush(push.OpCode, push.ToDictionary()));
    Frames(1);
  }
  // Only the number of players matters, so the entries stay default. It answers the latest SBI5,
  // so the popup must have been shown first; a failed ASSERT here leaves this helper, not the
  // calling test.
  void AnswerRoom(int players, int max) {
    SBI::SBI5_Response room;
    room.MasterPlayer = std::string("Bramble");
    room.Players = std::vector<SBI::Player>(players);
    room.MaxPlayer = max;
    ASSERT_FALSE(link_.Of("SBI5").empty());
    link_.Answer(*link_.Of("SBI5").back(), room);
    Frames(1);
  }
  // "on", "off" or "-" (hidden) for each place.
  std::string Places() {
    // Taken and free places end in a space, hidden ones do not: "on on off off --" means six
    // places, two taken, two free and two hidden.
    std::string shown;
    for (const auto& place : View().Places()) {
      if (!place->GetNode().ActiveInHierarchy())
        shown += "-";
      else
        shown += place->SpriteName() == "ui/matching/seat_taken" ? "on " : "off ";
    }
    return shown;
  }
  std::string Clock() {
    return Screen().FindDescendant("_txtTimeCount")->GetComponent<engine::Label>()->Text();
  }

  lobby_testing::Scripted link_;
};

TEST_F(MatchingPopup, ShowsTheRoomsPlacesAsTheServerFillsAndEmptiesIt) {
  View().ShowPopup(true);
  ASSERT_EQ(link_.Of("SBI5").size(), 1u) << "showing asks for the room";
  AnswerRoom(2, 4);
  EXPECT_EQ(Places(), "on on off off --");
  // What is stored under this key is the number of players, not the room's size: a room of 2 out
  // of 4 leaves 2. The default of -1 would show that nothing was written.
  EXPECT_EQ(engine::Preferences::Player().GetInt("MaxPlayer", -1), 2) << "the players found";
  EXPECT_EQ(Room().CacheRoomMaster(), "Bramble");

  // A join push carries both the total and the size, so the places can be redrawn from it alone.
  SBI::SBI2_Push joined;
  joined.Player = SBI::Player{};
  joined.TotalPlayer = 4;
  joined.MaxPlayer = 4;
  Push(joined);
  EXPECT_EQ(Places(), "on on on on --");

  // A leave push is given no size here. Three of the remembered four gives one free place; losing
  // the size would hide it.
  SBI::SBI8_Push left;
  left.TotalPlayer = 3;
  left.MasterPlayer = std::string("Pebble");
  Push(left);
  EXPECT_EQ(Places(), "on on on off --") << "a leave keeps the room's size from the room information";
  EXPECT_EQ(Room().CacheRoomMaster(), "Pebble");

  // A smaller room must also hide places that were visible before: with a size of 2, four of the
  // six go.
  AnswerRoom(1, 2);
  EXPECT_EQ(Places(), "on off ----") << "a second room information replaces the first";
  EXPECT_EQ(Room().CacheMaxPlayerSlot(), 2);
}

// With no size known yet, the one remaining player lights no place: the size decides how many
// places show, the total only how many of those are taken.
TEST_F(MatchingPopup, ALeaveBeforeAnyRoomInformationHidesEveryPlace) {
  SBI::SBI8_Push left;
  left.TotalPlayer = 1;
  Push(left);
  EXPECT_EQ(Places(), "------");
}

TEST_F(MatchingPopup, TheClockStartsAtOneAndRestartsOnEveryShow) {
  View().ShowPopup(true);
  EXPECT_EQ(Clock(), "00:01");
  // The clock starts at 1, so 61 full ticks give 62 seconds. The extra 0.2 s keeps the reading
  // away from the edge of a tick.
  Seconds(61.2);
  EXPECT_EQ(Clock(), "01:02");
  // Shown again without being hidden in between, which is when an earlier clock could be left
  // running. Two clocks would reach 00:05 after two seconds instead of 00:03.
  View().ShowPopup(true);
  EXPECT_EQ(Clock(), "00:01");
  Seconds(2.1);
  EXPECT_EQ(Clock(), "00:03") << "one clock runs, not two";
  View().ShowPopup(false);
  Seconds(3);
  EXPECT_EQ(Clock(), "00:03") << "hidden, the clock stops";
  EXPECT_FALSE(View().IsShown());
}

TEST_F(MatchingPopup, CancelLeavesTheRoomAndARefusalKeepsThePopup) {
  View().ShowPopup(true);
  Seconds(0.6);
  auto* cancel = Screen().FindDescendant("_btnCancle")->GetComponent<engine::Button>();
  // The click only sends the leave request; the popup stays up until the server's reply decides.
  cancel->Click();
  ASSERT_EQ(link_.Of("SBI8").size(), 1u);
  SBI::SBI8_Response refused;
  refused.ErrorCode = -1;
  refused.ErrorMsg = std::string("Not now.");
  link_.Answer(*link_.Of("SBI8").back(), refused);
  Frames(1);
  EXPECT_TRUE(View().IsShown()) << "a refused leave keeps the popup";

  // The button must still work after a refusal. back() picks the newest request, and a default
  // response, with no error set, counts as accepted.
  cancel->Click();
  link_.Answer(*link_.Of("SBI8").back(), SBI::SBI8_Response());
  Frames(1);
  EXPECT_FALSE(View().IsShown());
}

TEST_F(MatchingPopup, DraggedAgainstTheEdgesItStaysInsideTheScreen) {
  View().ShowPopup(true);
  Seconds(0.6);
  engine::Node& popup = View().GetNode();
  const engine::Rect screen = popup.Parent()->LocalRect();
  // The popup's position is taken as its centre, so its edges lie half its size away on each side.
  const engine::Vec2 half = popup.Size() * 0.5f;
  engine::PointerEvent drag;
  // The press starts at the popup's own position, so the drag begins with no offset between finger
  // and popup.
  drag.press_world = popup.WorldPosition();
  View().OnBeginDrag(drag);
  // Both targets lie far beyond any screen edge, one towards each of two opposite corners, so all
  // four limits are met within a single drag.
  for (engine::Vec2 far : {engine::Vec2{1e5f, 1e5f}, engine::Vec2{-1e5f, -1e5f}}) {
    drag.world = far;
    View().OnDrag(drag);
    const engine::Vec2 at = popup.LocalPosition();
    EXPECT_GE(at.x - half.x, screen.x - 0.5f);
    EXPECT_LE(at.x + half.x, screen.x + screen.width + 0.5f);
    EXPECT_GE(at.y - half.y, screen.y - 0.5f);
    EXPECT_LE(at.y + half.y, screen.y + screen.height + 0.5f);
  }
  // The position follows from where the press began, not from adding up clamped steps; otherwise
  // the distance lost at the edges would leave the popup displaced here.
  drag.world = drag.press_world;
  View().OnDrag(drag);
  EXPECT_NEAR(popup.LocalPosition().x, lobby::MatchingPlayerView::kRestPosition.x, 0.5f)
      << "back where the finger went down, the popup is where it was";
}

TEST_F(MatchingPopup, TheGameServersPushesStoreTheGameAndItsAddressEvenWhileHidden) {
  View().ShowPopup(false);
  // An earlier game is put in the group first, so the test can tell an overwritten GameId from an
  // untouched neighbour.
  framework::DataDispatcher::Instance()
      .SetExtras("InGame")
      .PutExtra("GameId", 3)
      .PutExtra("Address_game", std::string("a:1"));
  // One push feeds three stores: the game's id goes to the InGame group and to the preferences,
  // its address to the client. Address_game stays "a:1" even though the push brings an address.
  SBI::SBI3_Push made;
  made.GameId = 42;
  made.Address = std::string("127.0.0.1:7001");
  Push(made);
  auto& handover = framework::DataDispatcher::Instance();
  EXPECT_EQ(handover.GetExtra<std::int32_t>("InGame", "GameId", 0), 42) << "replaces the earlier game";
  EXPECT_EQ(handover.GetExtra<std::string>("InGame", "Address_game", ""), "a:1")
      << "keeps the group's others";
  EXPECT_EQ(engine::Preferences::Player().GetInt("GameId", 0), 42);
  EXPECT_EQ(Network::TarvicClient::Instance().GameServerAddress, "127.0.0.1:7001");

  // The start push brings a second address, which must win over the first in the client and also
  // reach ServerConfig.
  MAH::MAH0_StartMatch_Push start;
  start.Address = std::string("127.0.0.1:7002");
  Push(start);
  EXPECT_EQ(framework::ServerConfig::GAMESERVER_ADDRESS, "127.0.0.1:7002");
  EXPECT_EQ(Network::TarvicClient::Instance().GameServerAddress, "127.0.0.1:7002");
}

}  // namespace
