// The online match controller: each push and room event to its view
// operation, in order, with the local team; what is dropped when a push
// lacks its content; the requests; the rejoin after a reconnection; and the
// match's parked pushes, which a later match must never see.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/services/preferences.h"
#include "framework/config/user_info.h"
#include "framework/core/broadcast_receiver.h"
#include "framework/core/data_listener.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/i_scene_view.h"
#include "framework/core/network_link.h"
#include "framework/game_fixture.h"
#include "match/online/main_game_controller.h"
#include "network/client/push_manager.h"
#include "network/client/tarvic_client.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/fri/fri_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/udt/udt_messages.h"
#include "support/expect_log.h"

namespace {

using namespace Ravok::Controller;
using namespace GameProtocol;
using framework::MessageCode;
using framework::MessageType;

// Writes each call into one journal line.
class JournalView : public IGameView, public framework::ISceneView {
 public:
  void UpdateEntities(const GAM::RaiseEvent& request) override { Note("snapshot " + Number(request.CharId)); }
  void OnSpawnFlag(const GAM::GAM25_Push& flag) override { Note("flag radius " + Number(flag.Radius)); }
  void OnCaptureFlag(const GAM::GAM26_Push& flag) override { Note("capture " + Number(flag.State)); }
  void CreateCharacter(std::int32_t userID, std::uint8_t team, const GAM::PlayerGameInfo& info) override {
    Note("create " + Number(userID) + " team " + Number(team) + " actor " + Number(info.ActorNbr));
  }
  void UpdateBulletDebug(const GAM::ItemData& bullet) override { Note("debug " + Number(bullet.ItemId)); }
  void UpdateItemGame(const GAM::ItemData& item) override { Note("item " + Number(item.ItemId)); }
  void UpdateCharacterInfor(const std::vector<GAM::PlayerUpdate>& players) override {
    Note("status " + Number(players.size()));
  }
  void OnReceivedNewMessage(std::int32_t charID, const std::string& mgs) override {
    Note("chat " + Number(charID) + " " + mgs);
  }
  void OnEndGame(const GAM::GAM8_Push& info) override { Note("end " + Number(info.MatchStatus)); }
  void StartCountDownTimeMatch(std::int32_t actorNr, std::uint8_t teamID, std::int64_t time,
                               const std::vector<GAM::PlayerGameInfo>& players) override {
    Note("clock " + Number(actorNr) + " team " + Number(teamID) + " " + Number(time) + " s, " +
         Number(players.size()) + " players");
  }
  void ShowKillNotify(const GAM::GAM27_Push& noti) override { Note("kill " + Number(noti.KillerID)); }
  void ShowNotifyResponse(const std::string& noti) override { Note("notice " + noti); }
  // The login and connection calls leave no line, so the journals compared below hold match
  // operations and notices only.
  void ShowLogin(const std::string&) override {}
  void OnReconnected() override {}
  void HideReconnecting() override {}
  void OpenReconnecting() override {}
  void OpenRetryPopup() override {}
  void OpenLoadingProgress() override {}
  void HideLoadingProgress() override {}

  std::vector<std::string> journal;

 private:
  template <typename T>
  static std::string Number(T value) {
    // The cast brings ids, byte-sized teams and container sizes to one type, so each prints as a
    // plain decimal number.
    return std::to_string(static_cast<long long>(value));
  }
  void Note(std::string line) { journal.push_back(std::move(line)); }
};

// Keeps each request; the test answers it.
struct Requests : framework::NetworkLink {
  // Holds the request as its table, since the request itself is only borrowed for the call. The
  // shared listener stays alive here until the test answers it.
  struct Sent {
    std::string code;
    wire::Table table;
    std::shared_ptr<framework::DataListener> listener;
  };
  void SendOperation(GameProtocol::Protocol::RequestBase& request,
                     std::shared_ptr<framework::DataListener> listener) override {
    // The id is set before ToDictionary runs, so the table is built from a request that already
    // has it. It also has to be read before the listener is moved away on the next line.
    request.SenderId = listener->SenderId();
    sent.push_back({request.CodeRun, request.ToDictionary(), std::move(listener)});
  }
  void StopNetwork() override {}
  void StartFallbackSendAckThread() override {}
  void StopFallbackSendAckThread() override {}
  std::vector<std::string> Codes() const {
    std::vector<std::string> codes;
    for (const auto& one : sent) codes.push_back(one.code);
    return codes;
  }
  // A deque, because Answer holds a reference to one element while the answered listener may send
  // the next request. Appending to a deque leaves such references valid, where a growing vector
  // would move its elements.
  std::deque<Sent> sent;
};

GAM::PlayerGameInfo Player(std::int32_t actor, std::uint8_t team) {
  GAM::PlayerGameInfo info;
  info.ActorNbr = actor;
  info.TeamId = team;
  info.Nickname = std::string("p") + std::to_string(actor);
  return info;
}

// `own` is the actor number of the player who receives the list, and need not be among `players`.
GameServerOperations::JoinResponse List(std::int32_t own, std::vector<GAM::PlayerGameInfo> players,
                                        std::int64_t seconds = 180) {
  GameServerOperations::JoinResponse push;
  push.ActorNr = own;
  push.PlayerGameInfoes = std::move(players);
  push.TotalTimePlay = seconds;
  return push;
}

class MatchControllerTest : public testing_support::GameFixture {
 protected:
  MatchControllerTest() {
    Network::PushManager::Instance().Clear();
    // The link is set before the controller starts, so whatever the controller sends ends up in
    // link_.sent.
    framework::NetworkLink::SetCurrent(&link_);
    // The one journal serves as both the game view and the scene view, so calls through either
    // interface share one order.
    controller_ = std::make_shared<MainGameController>(view_, view_);
    controller_->StartController();
  }
  ~MatchControllerTest() override {
    // A test may already have stopped and dropped the controller, hence the check.
    if (controller_) controller_->StopController();
    // The current link is a raw pointer to a member of this fixture, so it is withdrawn before
    // that member is destroyed.
    framework::NetworkLink::SetCurrent(nullptr);
    framework::BroadcastReceiver::Instance().ClearMessengers();
    framework::FrameworkHooks::Reset();
    Network::PushManager::Instance().Clear();
    Network::TarvicClient::Reset();
  }
  // A push as the dispatcher hands it on, then the frames it takes.
  void Push(const Protocol::PushBase& push) { Push(push.OpCode, push.ToDictionary()); }
  // HandlePush is a routine, so it needs the scheduler and frames to run. The journal can be read
  // as soon as this returns.
  void Push(std::uint8_t code, wire::Table table) {
    engine::RoutineScheduler::Current().Start(
        Network::PushManager::Instance().HandlePush(code, std::move(table)));
    Step();
    Step();
  }
  // Takes no frame: the tests read the journal straight after the broadcast, so the controller has
  // to handle room events within the call.
  void Event(MessageType type, const wire::Table& table) {
    framework::BroadcastReceiver::Instance().BroadcastMessage(MessageCode::APP, type, table);
  }
  void Answer(const Requests::Sent& request, const Protocol::ResponseBase& answer) {
    // The listener's answer is a routine too; the request's entry in `sent` keeps the listener
    // alive while it runs.
    engine::RoutineScheduler::Current().Start(request.listener->Invoke(0, answer.ToDictionary()));
    Step();
  }

  // Members are destroyed in reverse order, so the controller goes before the link and the view it
  // was built on.
  JournalView view_;
  Requests link_;
  std::shared_ptr<MainGameController> controller_;
};

TEST_F(MatchControllerTest, PlayerListsMakeEveryoneWithTheLocalTeamThenStartTheClock) {
  // Actor 1 stands before the local actor 2 and is in team 0, yet its line must say team 1. The
  // local team therefore has to be found in the whole list before the first hero is created.
  Push(List(2, {Player(1, 0), Player(2, 1), Player(3, 1)}));
  // A later list without the local actor (a respawn) keeps the team.
  Push(List(2, {Player(3, 1)}, 90));
  // A list that lost its players still starts the clock, with nobody.
  GameServerOperations::JoinResponse empty = List(2, {});
  // Makes the list absent, which is a different case from a list that is present with no entries.
  empty.PlayerGameInfoes.reset();
  Push(empty);
  EXPECT_EQ(view_.journal,
            (std::vector<std::string>{"create 2 team 1 actor 1", "create 2 team 1 actor 2",
                                      "create 2 team 1 actor 3", "clock 2 team 1 180 s, 3 players",
                                      "create 2 team 1 actor 3", "clock 2 team 1 90 s, 1 players",
                                      "clock 2 team 1 180 s, 0 players"}));
  EXPECT_EQ(controller_->TeamId(), 1);
}

TEST_F(MatchControllerTest, EachPushReachesItsOperationAndOneWithoutItsContentIsDropped) {
  // Gives the controller its local team, 2, which the joiner's line below depends on. The journal
  // is then cleared to leave out this list's own lines.
  Push(List(1, {Player(1, 2)}));
  view_.journal.clear();

  GAM::GAM22_Push joiner;
  // The joiner's own team is 0, but the view gets the local team 2, and -99 in place of the local
  // actor's number.
  joiner.PlayerGameInfo = Player(7, 0);
  Push(joiner);
  // Has no player info, so no line may appear between the joiner's and the flag's.
  GAM::GAM22_Push empty_joiner;
  Push(empty_joiner);
  GAM::GAM25_Push flag;
  flag.Radius = 5;
  Push(flag);
  GAM::GAM26_Push capture;
  capture.State = 1;
  Push(capture);
  MSG::MSG0_Push chat;
  chat.Message = std::string("<sprite=2>");
  chat.UserId = 7;
  Push(chat);
  // A user id without a message is not enough: only the first chat may reach the journal.
  MSG::MSG0_Push silent;
  silent.UserId = 7;
  Push(silent);
  GAM::GAM27_Push kill;
  kill.KillerID = 7;
  Push(kill);
  GAM::GAM8_Push end;
  end.MatchStatus = 2;
  Push(end);
  EXPECT_EQ(view_.journal, (std::vector<std::string>{"create -99 team 2 actor 7", "flag radius 5",
                                                     "capture 1", "chat 7 <sprite=2>", "kill 7", "end 2"}));
}

TEST_F(MatchControllerTest, RoomEventsGoToTheViewInListOrderAndEmptyOnesAreIgnored) {
  GAM::RaiseEvent snapshot;
  snapshot.CharId = 4;
  Event(MessageType::UpdateWorldEntities, snapshot.ToDictionary());  // no snapshot in it
  snapshot.Data = CharactersRequest{};
  Event(MessageType::UpdateWorldEntities, snapshot.ToDictionary());

  GAM::GAM24_Push items;
  GAM::ItemData debug, box, heal;
  debug.ItemId = 1;
  debug.ItemType = 253;
  box.ItemId = 2;
  box.ItemType = 98;
  heal.ItemId = 3;
  heal.ItemType = 10;
  // The ids run 2, 1, 3, so a controller that sorted them or handled the debug shape separately
  // would break the expected order. Type 253 goes to UpdateBulletDebug and the other two to
  // UpdateItemGame, though all arrive in one event.
  items.ItemDatas = std::vector<GAM::ItemData>{box, debug, heal};
  Event(MessageType::UpdateBulletDebug, items.ToDictionary());

  // Unlike a snapshot without data, a status without its list still reaches the view, with zero
  // players.
  GAM::GAM20_Push status;
  Event(MessageType::UpdateCharacterInfor, status.ToDictionary());  // no list: an empty one
  status.Players = std::vector<GAM::PlayerUpdate>(2);
  Event(MessageType::UpdateCharacterInfor, status.ToDictionary());
  EXPECT_EQ(view_.journal,
            (std::vector<std::string>{"snapshot 4", "item 2", "debug 1", "item 3", "status 0", "status 2"}));
}

TEST_F(MatchControllerTest, LeaveChatAndFriendRequestsGoOutAndTheFriendAnswerIsShownWhateverItsCode) {
  controller_->RequestQuitToLobby();
  controller_->Request_SendMessage(0, "Go on");
  controller_->Request_AddFriendFRI0(5001);
  ASSERT_EQ(link_.Codes(), (std::vector<std::string>{"GAM11", "MSG0", "FRI0"}));
  // Reading the sent table back into a request checks what would go over the wire, not just the
  // code.
  const MSG::MSG0_Request chat(link_.sent[1].table);
  EXPECT_EQ(chat.Message.value_or(""), "Go on");
  EXPECT_EQ(chat.Type, 0);
  EXPECT_EQ(FRI::FRI0_AddFriend_Request(link_.sent[2].table).PlayerId, 5001);
  FRI::FRI0_AddFriend_Response refused;
  // An error code must not suppress the text: the refusal's message is shown as a notice.
  refused.ErrorCode = 3;
  refused.ErrorMsg = std::string("Already friends");
  Answer(link_.sent[2], refused);
  EXPECT_EQ(view_.journal, (std::vector<std::string>{"notice Already friends"}));
}

TEST_F(MatchControllerTest, ARejoinRepeatsTheHandshakeAndLoginAndStopsSilentlyWhenEitherIsRefused) {
  framework::ClientConfig::UserInfo::SetUNAME("bramble");
  std::vector<std::string> dialogs;
  // The hook refers to the local `dialogs`; the fixture's destructor resets the hooks, and no
  // dialog may be raised between the end of the test and that reset.
  framework::FrameworkHooks::Current().show_dialog =
      [&dialogs](const std::string& text, std::function<void()>) { dialogs.push_back(text); };
  auto ready = [] {
    framework::BroadcastReceiver::Instance().BroadcastMessage(MessageCode::NETWORK, MessageType::Ready);
  };
  // The handshake refused: nothing follows.
  ready();
  // Requests pile up across the three attempts: entry 0 is the first handshake, 1 and 2 the second
  // attempt's handshake and login, 3 and 4 the third's.
  ASSERT_EQ(link_.Codes(), (std::vector<std::string>{"UDT0"}));
  UDT::UDT0_Response refused;
  refused.ErrorCode = 1;
  Answer(link_.sent[0], refused);
  EXPECT_EQ(link_.Codes().size(), 1U);

  // The login refused: the room is not joined.
  ready();
  // A response left at its defaults counts as accepted, so the login follows.
  Answer(link_.sent[1], UDT::UDT0_Response());
  ASSERT_EQ(link_.Codes().back(), "ATH0");
  EXPECT_EQ(ATH::ATH0_Request(link_.sent[2].table).Username.value_or(""), "bramble");
  ATH::ATH0_Response wrong;
  wrong.ErrorCode = 2;
  Answer(link_.sent[2], wrong);
  EXPECT_TRUE(dialogs.empty());

  // Both accepted: the join, which cannot go out off the game server, leads
  // to the lobby's recovery rather than a frozen match.
  ready();
  Answer(link_.sent[3], UDT::UDT0_Response());
  {
    // The scope covers just the last answer, since accepting the login is what sets off the join
    // and its one logged error.
    testing_support::ExpectLoggedErrors expected(1, "JoinRoom failed");
    Answer(link_.sent[4], ATH::ATH0_Response());
  }
  EXPECT_EQ(dialogs.size(), 1U);
}

TEST_F(MatchControllerTest, PushesLeftAfterTheMatchAreForgottenWhenTheClientLeavesTheGameServer) {
  // With no controller listening, the pushes below are parked instead of handled.
  controller_->StopController();
  controller_.reset();
  GAM::GAM8_Push late_end;
  Push(late_end);
  Push(List(1, {Player(1, 0)}));
  SBI::SBI4GameStatePush lobby_state;  // not the match's: it stays for the lobby
  Push(lobby_state);
  EXPECT_EQ(Network::PushManager::Instance().ParkedCount(), 3U);

  auto& client = Network::TarvicClient::Instance();
  // The client is first sent to the game server, so that the move to the master server is a
  // departure from it.
  client.DisconnectThenGoTo(Network::ServerConnection::GameServer);
  client.DisconnectThenGoTo(Network::ServerConnection::MasterServer);
  client.StartTarvicClient();
  // Of the three parked pushes the end and the player list are gone, which leaves the lobby's one.
  EXPECT_EQ(Network::PushManager::Instance().ParkedCount(), 1U);

  // The next match hears nothing of the last one.
  controller_ = std::make_shared<MainGameController>(view_, view_);
  // A push still parked would reach the new controller in these frames and write to the journal,
  // which has stayed empty throughout this test.
  controller_->StartController();
  Step();
  Step();
  EXPECT_TRUE(view_.journal.empty());
}

}  // namespace
