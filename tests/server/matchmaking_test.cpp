// Matchmaking over loopback: the queue of a mode, computer players in the
// seats still empty after the wait, two players matched together, the
// pre-match room (hero choice, ready, chat), the hand-over to the game
// server's room, teams and their invitations, and leaving a room.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/scratch_folder.h"
#include "protocol/acc/acc_messages.h"
#include "protocol/ivt/ivt_messages.h"
#include "protocol/mah/mah_messages.h"
#include "protocol/msg/msg_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/shp/shp_messages.h"
#include "server/room_registry.h"
#include "server/server.h"
#include "server/server_client.h"
#include "server/teams.h"

namespace {

using server_testing::ServerClient;
using wire::Value;
using namespace std::chrono_literals;
namespace SBI = GameProtocol::SBI;
namespace MAH = GameProtocol::MAH;

// The preparation is set here and not left to the default, so the tests can run the clock exactly
// up to its end.
constexpr std::int32_t kPrepareSeconds = 10;

// Server and clients share one thread. A client that waits steps the server itself, and the
// server's clock stands still until a test calls Pass, so waiting for a push does not bring a
// deadline nearer.
class MatchmakingTest : public ::testing::Test {
 protected:
  struct Player {
    std::unique_ptr<ServerClient> client;
    std::int64_t account = 0;
    std::size_t seen = 0;  // pushes before this index were looked at
  };

  Player SignedIn(const std::string& name, std::uint16_t port = 0) {
    // The client calls this while it waits for an answer. Without it nothing would serve the
    // request, as no other thread runs the server.
    Player player{std::make_unique<ServerClient>([this] { server_.Step(1ms); })};
    // Port 0 stands for the master server; JoinGame passes the game server's port to sign in there
    // instead.
    EXPECT_TRUE(
        player.client->ConnectSealed(fmt::format("127.0.0.1:{}", port ? port : server_.MasterPort())));
    player.account = player.client->SignUpAndIn(name);
    return player;
  }

  // The answer's table; `refusal` gets its text when it was refused, and
  // without `refusal` a refusal fails the test.
  template <class Request>
  static wire::Table Ask(Player& player, const Request& request, std::string* refusal = nullptr) {
    return Checked(player.client->Ask(request.OpCode, request.ToDictionary()), refusal);
  }
  static wire::Table Checked(const std::optional<wire::OperationResponse>& answer, std::string* refusal) {
    EXPECT_TRUE(answer);
    if (!answer) return {};
    // Every answer carries its error code under key 3 and the text under key 4. The text counts as
    // a refusal only if the code is not 0.
    std::int16_t error = *answer->parameters.Find(3)->As<std::int16_t>();
    const auto* text = answer->parameters.Find(4)->As<std::string>();
    std::string said = error != 0 && text ? *text : "";
    // On success the caller's text is set to empty, so one string can serve several requests and
    // an old refusal does not linger in it.
    if (refusal) {
      *refusal = said;
    } else {
      EXPECT_EQ(error, 0) << said;
    }
    return answer->parameters;
  }

  // The next push of `code` after those seen; waits up to `limit`.
  static std::optional<wire::Table> Next(Player& player, std::uint8_t code,
                                         std::chrono::milliseconds limit = 3s) {
    // Running out of time is no failure here but an empty result, so tests can also use this to
    // show that a push does not come.
    std::optional<wire::Table> found;
    player.client->Until(
        [&] {
          auto& events = player.client->events;
          for (std::size_t i = player.seen; i < events.size(); ++i) {
            if (events[i].code != code) continue;
            found = events[i].parameters;
            // Moving on past the push found also gives up the ones of other codes before it, so
            // pushes must be asked for in the order they arrive. A search that finds nothing
            // leaves the mark where it was, and what came meanwhile can still be read.
            player.seen = i + 1;
            return true;
          }
          return false;
        },
        limit);
    return found;
  }

  static SBI::SBI4_Matching_Response Queue(Player& player, std::uint8_t mode, std::uint8_t players,
                                           std::int32_t team = 0, std::string* refusal = nullptr) {
    SBI::SBI4_Matching_Request request;
    request.JoinMode = mode;
    request.MaxPlayer = players;
    // Team 0 queues the player alone.
    request.TeamId = team;
    return SBI::SBI4_Matching_Response(Ask(player, request, refusal));
  }

  // Asking for the room is more than a look: a client is sent pushes about joining players only
  // after it has asked. Tests that wait for push 207 have to call this first.
  static SBI::SBI5_Response RoomOf(Player& player) {
    return SBI::SBI5_Response(Ask(player, SBI::SBI5_Request()));
  }

  static void ReadyWith(Player& player, std::int16_t hero, std::int32_t skin) {
    GameProtocol::SHP::SHP2_UpdateCharacterRequest choice;
    choice.CharacterId = hero;
    choice.CostumeId = skin;
    // The hero is chosen before the ready is sent, because with the last ready the match may start
    // and take the choices as they are then.
    Ask(player, choice);
    MAH::MAH1_Ready_Request ready;
    ready.Ready = true;
    EXPECT_TRUE(MAH::MAH1_Ready_Response(Ask(player, ready)).Ready);
  }

  static void Invite(Player& from, const Player& to, std::string* refusal = nullptr) {
    MAH::MAH3_Invite_Request invite;
    invite.UserId = to.account;
    Ask(from, invite, refusal);
  }
  static void AnswerInvite(Player& player, const Player& inviter, std::int16_t state,
                           std::string* refusal = nullptr) {
    // The inviter's account tells which invitation is meant. State 1 accepts and 0 refuses; -1
    // refuses and blocks further invitations from that player for some minutes.
    MAH::MAH8_AcceptInvite_Request answer;
    answer.UserId = inviter.account;
    answer.AcceptState = state;
    Ask(player, answer, refusal);
  }

  // The join of the match's room on the game server, as the room layer sends it.
  std::int16_t JoinGame(const std::string& name, std::int32_t game) {
    Player player = SignedIn(name, server_.GamePort());
    // Answers that came before the join are left out of the search. If no answer arrives at all,
    // the result is -1, which differs from the 0 of an admitted player.
    std::size_t before = player.client->responses.size();
    // The room's id goes along twice, as text under 255 and as a number under 10.
    wire::Table join{{255, Value(std::to_string(game))}, {10, Value(game)}};
    player.client->peer().OpCustom(226, &join, true, 0, true);
    std::optional<std::int16_t> code;
    player.client->Until([&] {
      for (std::size_t i = before; i < player.client->responses.size(); ++i)
        if (player.client->responses[i].code == 226) code = player.client->responses[i].return_code;
      return code.has_value();
    });
    return code.value_or(-1);
  }

  // Lets the server's clock run on by `time`, serving as it goes.
  void Pass(std::chrono::milliseconds time) {
    // The clock jumps by the whole time at once and the server then takes one step, so everything
    // that fell due meanwhile is handled together.
    now_ += time;
    server_.Step(1ms);
  }

  // The folder and the clock's value stand before the server because it uses both while it is
  // built, and they must still exist when it is destroyed.
  testing_support::ScratchFolder folder_;
  std::chrono::milliseconds now_{0};
  server::Server server_{[this] {
                           server::ServerOptions options;
                           // With port 0 the system picks free ports, so the tests ask the server
                           // for the real ones.
                           options.port = 0;
                           options.data_folder = folder_.Path();
                           options.maps_folder = QC_SOURCE_ASSETS "/maps";
                           options.prepare_seconds = kPrepareSeconds;
                           options.captcha_code = "K7RT4";
                           return options;
                         }(),
                         server::ServerClock([this] { return now_; })};
};

TEST_F(MatchmakingTest, ComputerPlayersTakeNamesThatNobodyInTheRoomHas) {
  Player bramble = SignedIn("Bramble");  // the first of the computer players' names
  Queue(bramble, 0, 4);
  RoomOf(bramble);
  Pass(5000ms);
  std::set<std::string> names{"Bramble"};
  // Four seats less Bramble's leave three computer players. The set already holds Bramble, so the
  // insertion fails for that name as well as for two computer players named alike.
  for (int i = 0; i < 3; ++i) {
    auto joined = Next(bramble, 207);
    ASSERT_TRUE(joined);
    const std::string name = SBI::SBI2_Push(*joined).Player->Nickname.value_or("");
    EXPECT_TRUE(names.insert(name).second) << name << " is taken";
  }
}

TEST_F(MatchmakingTest, ALonePlayerIsMatchedWithComputerPlayersAndHandedOverToTheGameServer) {
  Player ann = SignedIn("ann-alone");
  // The mode list names the map each (mode, players) pair plays; ranked is the 2v2 map.
  SBI::SBI9_GameMode_Response modes(Ask(ann, SBI::SBI9_GameMode_Request()));
  std::map<std::pair<int, int>, int> maps;
  for (const SBI::GameMode& mode : *modes.GameModes) maps[{mode.JoinMode, mode.MaxPlayer}] = mode.MapId;
  EXPECT_EQ(maps, (std::map<std::pair<int, int>, int>{{{0, 2}, 1}, {{0, 4}, 0}, {{2, 4}, 2}, {{1, 4}, 3}}));
  SBI::SBI4_Matching_Response queued = Queue(ann, 0, 4);
  EXPECT_EQ(queued.Address, server_.GameAddress());
  EXPECT_EQ(queued.Address, fmt::format("127.0.0.1:{}", server_.GamePort()));
  EXPECT_GT(queued.GameId, 0);
  EXPECT_EQ(queued.JoinMode, 0);
  SBI::SBI5_Response room = RoomOf(ann);
  ASSERT_TRUE(room.Players);
  EXPECT_EQ(room.Players->size(), 1u);
  EXPECT_EQ(room.MaxPlayer, 4);
  EXPECT_EQ(room.RoomId, queued.GameId);
  EXPECT_EQ(room.MasterPlayer, "ann-alone");

  // Nothing before the wait of 5 s; then three computer players and the full room.
  Pass(4900ms);
  // Only 4.9 of the 5 s have passed. The server is served for a moment longer in real time, but
  // its clock does not move, so a push here would really be too early.
  EXPECT_FALSE(Next(ann, 207, 100ms));
  Pass(100ms);
  std::vector<SBI::Player> computers;
  for (int i = 0; i < 3; ++i) {
    auto joined = Next(ann, 207);
    ASSERT_TRUE(joined);
    SBI::SBI2_Push push(*joined);
    EXPECT_EQ(push.MaxPlayer, 4);
    // The pushes come one per seat, with a total that grows from 2 over 3 to 4, and not as three
    // pushes of a full room.
    EXPECT_EQ(push.TotalPlayer, i + 2);
    computers.push_back(*push.Player);
  }
  for (const SBI::Player& computer : computers) {
    // Computer players have negative ids, so they cannot be mistaken for an account, which is how
    // later tests tell them apart.
    EXPECT_LT(computer.UserId, 0);
    EXPECT_FALSE(computer.Nickname.value_or("").empty());
    EXPECT_GE(computer.CharacterId, 0);
    EXPECT_LT(computer.CharacterId, 12);
    EXPECT_EQ(computer.TeamId, 2) << "one against three";
  }
  auto full = Next(ann, 76);
  ASSERT_TRUE(full);
  EXPECT_EQ(SBI::SBI4GameStatePush(*full).GameState, 1);
  EXPECT_EQ(SBI::SBI4GameStatePush(*full).TimePrepare, kPrepareSeconds);
  EXPECT_EQ(RoomOf(ann).Players->size(), 4u);

  // Hero choice and its refusals; ready is pushed to the sender too, and starts the match.
  std::string refusal;
  GameProtocol::SHP::SHP2_UpdateCharacterRequest unknown;
  // Heroes are numbered 0 to 11, so 12 is the first number past the end.
  unknown.CharacterId = 12;
  Ask(ann, unknown, &refusal);
  EXPECT_EQ(refusal, "There is no such hero.");
  GameProtocol::SHP::SHP2_UpdateCharacterRequest no_skin;
  no_skin.CharacterId = 7;
  no_skin.CostumeId = 5;  // every hero has skins 0 to 4 at most
  Ask(ann, no_skin, &refusal);
  EXPECT_EQ(refusal, "There is no such skin.");
  // Ann is the only person in the room. Computer players need no ready of their own, so hers alone
  // starts the match.
  ReadyWith(ann, 7, 1);
  auto ready = Next(ann, 154);
  ASSERT_TRUE(ready);
  MAH::MAH1_Ready_Push readied(*ready);
  EXPECT_EQ(readied.UserId, ann.account);
  EXPECT_TRUE(readied.Ready);
  EXPECT_EQ(readied.CharacterId, 7);
  EXPECT_EQ(readied.SkinId, 1);

  // The game's id comes first and the start after it. Asked for the other way round, the search
  // for the start would skip the id.
  auto game_ready = Next(ann, 208);
  auto start = Next(ann, 144);
  ASSERT_TRUE(game_ready && start);
  EXPECT_EQ(SBI::SBI3_Push(*game_ready).GameId, queued.GameId);
  EXPECT_EQ(MAH::MAH0_StartMatch_Push(*start).Address, server_.GameAddress());
  const server::RoomRegistry::GameRoom* game = server_.Rooms().Find(queued.GameId);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->seats.size(), 4u);
  EXPECT_EQ(game->seats[0].account_id, ann.account);
  EXPECT_FALSE(game->ranked);
  EXPECT_EQ(game->seats[0].info.CharacterType, 7);
  EXPECT_EQ(game->seats[0].info.TeamId, 1);
  // Seats keep the order of joining: Ann holds the first one and the computer player announced
  // first the second.
  EXPECT_EQ(game->seats[1].info.Nickname, computers[0].Nickname);
  // The client's own ready a second before the end may come after the hand-over.
  MAH::MAH1_Ready_Request again;
  again.Ready = true;
  EXPECT_TRUE(MAH::MAH1_Ready_Response(Ask(ann, again)).Ready);

  // Once handed over, the player may queue again; the game server admits the seated player only.
  EXPECT_EQ(JoinGame("ann-alone", queued.GameId), 0);
  SignedIn("eve-alone");
  // Eve has a valid account and knows the room's id, yet neither gets her in: the seat belongs to
  // the account, not to whoever can name the room.
  EXPECT_EQ(JoinGame("eve-alone", queued.GameId), server::RoomRegistry::kNotAMember);
}

TEST_F(MatchmakingTest, TwoPlayersOfAModeAreMatchedTogetherAndShareTheRoomsChat) {
  Player ann = SignedIn("ann-pair");
  Player bob = SignedIn("bob-pair");
  Player cid = SignedIn("cid-pair");
  SBI::SBI4_Matching_Response first = Queue(ann, 0, 2);
  RoomOf(ann);
  // Cid queues between the two in another mode. Bob must skip that newer room and land in Ann's.
  SBI::SBI4_Matching_Response other_mode = Queue(cid, 2, 4);
  SBI::SBI4_Matching_Response second = Queue(bob, 0, 2);
  EXPECT_EQ(second.GameId, first.GameId);
  EXPECT_NE(other_mode.GameId, first.GameId);

  auto joined = Next(ann, 207);
  ASSERT_TRUE(joined);
  EXPECT_EQ(SBI::SBI2_Push(*joined).Player->UserId, bob.account);
  EXPECT_EQ(SBI::SBI2_Push(*joined).TotalPlayer, 2);
  EXPECT_FALSE(Next(bob, 207, 100ms)) << "no room push before the joiner asked for the room";
  ASSERT_TRUE(Next(ann, 76));
  ASSERT_TRUE(Next(bob, 76));
  SBI::SBI5_Response room = RoomOf(bob);
  ASSERT_EQ(room.Players->size(), 2u);
  // Two players make a match of one against one, so they must end up on opposite teams.
  EXPECT_NE((*room.Players)[0].TeamId, (*room.Players)[1].TeamId);

  GameProtocol::MSG::MSG0_Request line;
  line.Type = 2;
  // The text holds markup to show that the server passes a line on as it was written.
  line.Message = "<b>hi</b> all";
  Ask(bob, line);
  // The sender hears his own line too, so his client can show what the server sent instead of what
  // was typed.
  for (Player* player : {&ann, &bob}) {
    auto said = Next(*player, 120);
    ASSERT_TRUE(said);
    GameProtocol::MSG::MSG0_Push push(*said);
    EXPECT_EQ(push.Type, 2);
    EXPECT_EQ(push.Message, "<b>hi</b> all");
    EXPECT_EQ(push.Nickname, "bob-pair");
  }
  EXPECT_FALSE(Next(cid, 120, 100ms)) << "another room's chat";
  GameProtocol::MSG::MSG1_Request history;
  history.Type = 2;
  GameProtocol::MSG::MSG1_Response lines(Ask(ann, history));
  ASSERT_EQ(lines.Chats->size(), 1u);
  EXPECT_EQ((*lines.Chats)[0].Message, "<b>hi</b> all");

  ReadyWith(ann, 1, 0);
  // The room is full, but the ready of one person is not enough as long as another one sits in it.
  EXPECT_FALSE(Next(ann, 144, 200ms)) << "one player is not ready yet";
  ReadyWith(bob, 2, 0);
  ASSERT_TRUE(Next(ann, 144));
  ASSERT_TRUE(Next(bob, 144));
  const auto* game = server_.Rooms().Find(first.GameId);
  ASSERT_TRUE(game);
  ASSERT_EQ(game->seats.size(), 2u);
  EXPECT_EQ(game->seats[1].account_id, bob.account);
  EXPECT_EQ(game->seats[1].info.CharacterType, 2);
}

TEST_F(MatchmakingTest, AnInviteIsRefusedBlockedOrAcceptedAndTheTeamPlaysRankedInOneRoom) {
  Player ann = SignedIn("ann-team");
  Player bob = SignedIn("bob-team");
  Player cid = SignedIn("cid-team");
  MAH::MAH7_ListPlayer_Response listed(Ask(ann, MAH::MAH7_ListPlayer_Request()));
  ASSERT_TRUE(listed.InvitePlayers);
  // Three players are signed in and the list shows two: Ann is not offered herself.
  EXPECT_EQ(listed.InvitePlayers->size(), 2u);

  // The settings' locks turn invitations away while they are on.
  GameProtocol::ACC::SettingRequest_ACC6 locks;
  locks.RefuseInviteFromGuest = true;
  Ask(bob, locks);
  std::string refusal;
  Invite(ann, bob, &refusal);
  EXPECT_EQ(refusal, "That player takes no invitations.");
  // With the lock off again the same invitation goes through, which shows that the setting caused
  // the refusal.
  locks.RefuseInviteFromGuest = false;
  Ask(bob, locks);

  Invite(ann, bob);
  auto invited = Next(bob, 151);
  ASSERT_TRUE(invited);
  EXPECT_EQ(MAH::MAH3_Invite_Push(*invited).UserId, ann.account);
  EXPECT_EQ(MAH::MAH3_Invite_Push(*invited).Nickname, "ann-team");
  EXPECT_GT(MAH::MAH3_Invite_Push(*invited).HideInviteDialogTime, 0);
  AnswerInvite(bob, ann, 0);
  auto refused = Next(ann, 101);
  ASSERT_TRUE(refused);
  EXPECT_EQ(MAH::MAH8_AcceptInvite_Push(*refused).AcceptState, 0);
  EXPECT_FALSE(MAH::MAH8_AcceptInvite_Push(*refused).Message.value_or("").empty());
  // Bob's refusal used the invitation up, so he cannot change his mind and accept it afterwards.
  AnswerInvite(bob, ann, 1, &refusal);
  EXPECT_EQ(refusal, "That invitation is no longer open.") << "an answer needs an open invitation";
  AnswerInvite(bob, cid, 1, &refusal);
  EXPECT_EQ(refusal, "That invitation is no longer open.") << "nobody joins a team uninvited";

  Invite(ann, bob);
  ASSERT_TRUE(Next(bob, 151));
  // The inviter hears of a block just as of a refusal, by push 101; only her next invitation shows
  // the difference.
  AnswerInvite(bob, ann, -1);
  ASSERT_TRUE(Next(ann, 101));
  Invite(ann, bob, &refusal);
  EXPECT_EQ(refusal, "That player does not take your invitations now.");
  // The server's clock jumps five minutes, which costs the test no time and outlasts the block.
  Pass(std::chrono::minutes(5));
  Invite(ann, bob);
  ASSERT_TRUE(Next(bob, 151)) << "a block lasts its minutes";

  Invite(cid, bob);
  ASSERT_TRUE(Next(bob, 151));
  AnswerInvite(bob, cid, 1);
  std::int32_t team_id = 0;
  for (Player* player : {&bob, &cid}) {
    auto formed = Next(*player, 101);
    ASSERT_TRUE(formed);
    MAH::MAH8_AcceptInvite_Push push(*formed);
    EXPECT_EQ(push.AcceptState, 1);
    // The one who sent the invitation leads the team, not the one who accepted. Both members get
    // the same push, so either copy gives the team's id.
    EXPECT_EQ(push.MasterId, cid.account);
    ASSERT_TRUE(push.Teams);
    EXPECT_EQ(push.Teams->size(), 2u);
    team_id = push.TeamId;
  }
  EXPECT_GT(team_id, 0);

  // The two refused attempts come before the valid one and must leave nobody in a room, or Cid's
  // own queueing would fail next.
  Queue(bob, 2, 4, team_id, &refusal);
  EXPECT_EQ(refusal, "Only the team's leader starts the matching.");
  Queue(cid, 0, 2, team_id, &refusal);
  EXPECT_EQ(refusal, "A team can only play ranked.");
  SBI::SBI4_Matching_Response queued = Queue(cid, 2, 4, team_id);
  // Bob asked for nothing: his leader's queueing puts him into the room, and state 0 tells his
  // client to open the matching.
  auto mate = Next(bob, 76);
  ASSERT_TRUE(mate);
  EXPECT_EQ(SBI::SBI4GameStatePush(*mate).GameState, 0) << "the mate's matching opens by the push";
  SBI::SBI5_Response room = RoomOf(bob);
  EXPECT_EQ(room.RoomId, queued.GameId);
  ASSERT_EQ(room.Players->size(), 2u);
  EXPECT_EQ((*room.Players)[0].TeamId, (*room.Players)[1].TeamId) << "a team plays on one side";

  // Two seats are still empty, and computer players fill them after the usual wait. They make up
  // the other side, as the third seat's team shows below.
  Pass(5s);
  for (Player* player : {&bob, &cid}) {
    auto full = Next(*player, 76);
    ASSERT_TRUE(full);
    // A full ranked room is told as state 2, where the unranked ones give 1.
    EXPECT_EQ(SBI::SBI4GameStatePush(*full).GameState, 2);
  }
  ReadyWith(bob, 0, 0);
  ReadyWith(cid, 0, 0);
  for (Player* player : {&bob, &cid}) {
    auto game_ready = Next(*player, 208);
    ASSERT_TRUE(game_ready);
    EXPECT_EQ(SBI::SBI3_Push(*game_ready).GameId, queued.GameId) << "the mate learns the game by this push";
  }
  const auto* game = server_.Rooms().Find(queued.GameId);
  ASSERT_TRUE(game);
  EXPECT_EQ(game->seats[0].info.TeamId, game->seats[1].info.TeamId);
  EXPECT_NE(game->seats[0].info.TeamId, game->seats[2].info.TeamId);
  EXPECT_TRUE(game->ranked) << "its result moves rank points";

  // The team ends with its match: once a member's master link closes for
  // the switch, the lobbies they come back to show no team, and none is left.
  EXPECT_TRUE(server_.Parties().Of(bob.account));
  cid.client->peer().Disconnect();
  Pass(1s);
  EXPECT_FALSE(server_.Parties().Of(bob.account))
      << "a team nobody sees could neither queue nor be cancelled";
}

TEST_F(MatchmakingTest, LeavingTheQueueOrAFullRoomLeavesEveryoneAbleToQueueAgain) {
  Player ann = SignedIn("ann-leave");
  Player bob = SignedIn("bob-leave");
  Ask(ann, SBI::SBI8_Request());  // outside any room: still a success

  SBI::SBI4_Matching_Response first = Queue(ann, 0, 4);
  RoomOf(ann);
  Queue(bob, 0, 4);
  RoomOf(bob);
  ASSERT_TRUE(Next(ann, 207));
  Pass(3s);
  Ask(bob, SBI::SBI8_Request());
  auto left = Next(ann, 139);
  ASSERT_TRUE(left);
  EXPECT_EQ(SBI::SBI8_Push(*left).UserId, bob.account);
  EXPECT_EQ(SBI::SBI8_Push(*left).TotalPlayer, 1);
  // Bob comes back to the same room since Ann is still waiting there with free seats, so leaving
  // has neither closed the room nor barred him.
  EXPECT_EQ(Queue(bob, 0, 4).GameId, first.GameId) << "the one who left queues again";
  RoomOf(bob);
  // The wait runs from the opening of the room: 3 s before Bob left and 2 s now make 5. His return
  // has not started it again, so the room fills at this moment.
  Pass(2s);

  // The room fills; one player's link closes: a computer player takes the seat and the match goes on.
  ASSERT_TRUE(Next(ann, 76));
  bob.client->peer().Disconnect();
  auto gone = Next(ann, 139);
  ASSERT_TRUE(gone);
  EXPECT_EQ(SBI::SBI8_Push(*gone).UserId, bob.account);
  // The loop reads on until half a second passes without a push and keeps the last one, so the
  // check is about the seat filled last, after Bob had gone.
  std::optional<wire::Table> replaced;
  while (auto joined = Next(ann, 207, 500ms)) replaced = joined;
  ASSERT_TRUE(replaced);
  EXPECT_LT(SBI::SBI2_Push(*replaced).Player->UserId, 0);
  // Nobody readies: the match starts anyway once the preparation is over.
  Pass(std::chrono::seconds(kPrepareSeconds));
  // The clock stands exactly at the end of the preparation and the match has not started yet. It
  // does so within the next two seconds, which leaves late readies a moment to arrive.
  EXPECT_FALSE(Next(ann, 144, 100ms));
  Pass(2s);
  ASSERT_TRUE(Next(ann, 144));
  const auto* game = server_.Rooms().Find(first.GameId);
  ASSERT_TRUE(game);
  // His seat went to the computer player for good, so he is free to queue elsewhere while this
  // match is played.
  for (const auto& seat : game->seats) EXPECT_NE(seat.account_id, bob.account);

  // A team that leaves the queue is dissolved for both, and each may queue alone.
  Player cid = SignedIn("cid-leave");
  Player dan = SignedIn("dan-leave");
  Invite(cid, dan);
  ASSERT_TRUE(Next(dan, 151));
  AnswerInvite(dan, cid, 1);
  auto formed = Next(cid, 101);
  ASSERT_TRUE(formed);
  Queue(cid, 2, 4, MAH::MAH8_AcceptInvite_Push(*formed).TeamId);
  // Dan does not lead the team, yet his leaving takes both out of the queue, and each is told by
  // push 152.
  Ask(dan, SBI::SBI8_Request());
  ASSERT_TRUE(Next(cid, 152));
  ASSERT_TRUE(Next(dan, 152));
  std::string refusal;
  // An empty refusal means that the request went through. Neither the old room nor the dissolved
  // team may hold them any longer.
  Queue(cid, 0, 2, 0, &refusal);
  EXPECT_EQ(refusal, "");
  Queue(dan, 0, 2, 0, &refusal);
  EXPECT_EQ(refusal, "");
}

TEST_F(MatchmakingTest, AMadeRoomIsJoinedByItsIdAndStartedByItsMaster) {
  Player ann = SignedIn("ann-made");
  Player bob = SignedIn("bob-made");
  auto create = [&](const std::string& name, std::int32_t blind, std::string* refusal = nullptr) {
    SBI::SBI3_CreateRoomMaster_Request request;
    request.RoomName = name;
    request.Blind = blind;
    request.MaxPlayer = 3;
    request.Password = std::string();
    request.JoinMode = 1;
    return SBI::SBI3_CreateRoomMaster_Response(Ask(ann, request, refusal));
  };
  std::string refusal;
  // A name of nothing but spaces counts as no name, while spaces around a real one are cut off, as
  // the room shown further down proves.
  create("   ", 0, &refusal);
  EXPECT_EQ(refusal, "Name the room first.");
  // A new account cannot cover a stake of 50. The refusal comes before any room is made, so Ann
  // can try again right away.
  create("Arena", 50, &refusal);
  EXPECT_EQ(refusal, "You do not have enough ruby for that stake.");
  SBI::SBI3_CreateRoomMaster_Response made = create("  Arena  ", 0);
  EXPECT_EQ(made.Address, server_.GameAddress());
  // Others learn of it from the world chat, whose line carries the room's id.
  auto announced = Next(bob, 120);
  ASSERT_TRUE(announced);
  // Bob is not in the room and has no other word of it; the id in this line is what his client
  // needs to join.
  EXPECT_EQ(GameProtocol::MSG::MSG0_Push(*announced).RoomId, made.GameId);
  EXPECT_EQ(GameProtocol::MSG::MSG0_Push(*announced).Type, 0);
  SBI::SBI5_Response room = RoomOf(ann);
  EXPECT_EQ(room.RoomName, "Arena");
  EXPECT_EQ(room.MasterPlayer, "ann-made");
  EXPECT_EQ(room.MaxPlayer, 3);

  auto join = [&](const std::string& password, std::string* refusal = nullptr) {
    SBI::SBI2_JoinRoomMaster_Request request;
    request.RoomId = made.GameId;
    request.Password = password;
    return SBI::SBI2_JoinRoomMaster_Response(Ask(bob, request, refusal));
  };
  // The wrong password is tried first, to show that a failed attempt does not keep Bob from
  // joining with the right one.
  join("guess", &refusal);
  EXPECT_EQ(refusal, "That is not the room's password.");
  EXPECT_EQ(join("").GameId, made.GameId);
  ASSERT_TRUE(Next(ann, 207));

  // No computer players come by themselves; the master's start brings them.
  Pass(6s);
  EXPECT_FALSE(Next(ann, 76, 100ms));
  Ask(bob, SBI::SBI6_StartGame_Request(), &refusal);
  EXPECT_EQ(refusal, "Only the room's master starts the game.");
  Ask(ann, SBI::SBI6_StartGame_Request());
  ASSERT_TRUE(Next(bob, 76));
  // Ann and Bob hold two of the three seats, so the start has added exactly one computer player.
  EXPECT_EQ(RoomOf(bob).Players->size(), 3u);
}

}  // namespace

// What the pre-match room shows of the player's heroes: all twelve owned by
// a new account, each named after its name picture, three described skills and six stats, and the gem pages
// with what the chosen one adds.
TEST_F(MatchmakingTest, ANewAccountOwnsEveryHeroAndSeesItsSkillsStatsAndGemPages) {
  namespace SHP = GameProtocol::SHP;
  namespace IVT = GameProtocol::IVT;
  Player ann = SignedIn("ann-heroes");
  SHP::SHP0_GetCharactersResponse heroes(Ask(ann, SHP::SHP0_GetCharactersRequest()));
  ASSERT_TRUE(heroes.Characters);
  ASSERT_EQ(heroes.Characters->size(), 12u);
  std::vector<std::string> names;
  for (const SHP::Character& hero : *heroes.Characters) {
    EXPECT_EQ(hero.Active, 1) << *hero.CharacterName;
    // The names are compared as a list, so their order is checked as well: a hero's number is his
    // place in it, from Zido at 0 to Panda at 11.
    names.push_back(*hero.CharacterName);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Zido", "Ezreal", "Graves", "Jinx", "Dva", "Caitlyn", "Genji",
                                             "Zuzez", "Junkrat", "Lucian", "Mei", "Panda"}));

  SHP::SHP3_CharacterDetailRequest asked;
  asked.CharacterId = 11;
  SHP::SHP3_CharacterDetailResponse panda(Ask(ann, asked));
  ASSERT_TRUE(panda.Skills);
  ASSERT_EQ(panda.Skills->size(), 3u);
  for (const SHP::Skill& skill : *panda.Skills) EXPECT_FALSE(skill.Guid.value_or("").empty());
  EXPECT_GT(panda.HP, 0);
  EXPECT_GT(panda.Attack, 0);
  EXPECT_GT(panda.Push, 0);
  std::string refusal;
  asked.CharacterId = 12;
  Ask(ann, asked, &refusal);
  EXPECT_EQ(refusal, "There is no such hero.");

  IVT::GetGemsSlotResponse pages(Ask(ann, IVT::GetGemsSlotRequest()));
  ASSERT_TRUE(pages.GemsSlots);
  // The member itself serves as the test, so this finds the first page whose Active is set.
  const auto active = std::ranges::find_if(*pages.GemsSlots, &IVT::GemsSlot::Active);
  ASSERT_NE(active, pages.GemsSlots->end()) << "at least one page is the player's";
  // The page in use is told in two answers, the hero's details and the list of pages, and both
  // must name the same one.
  EXPECT_EQ(active->SlotId, panda.SlotSelected);
  IVT::GetGemsSlotDetailRequest page;
  page.SlotId = active->SlotId;
  IVT::GetGemsSlotDetailResponse bonus(Ask(ann, page));
  // A page may add to some of the stats and leave others at 0, so the sum is checked and not each
  // number.
  EXPECT_GT(bonus.Hp + bonus.Damage + bonus.Defense + bonus.Speed, 0.f);
  // Pages that are not active must refuse to show what they add and say that they are not bought.
  // A number that belongs to no page at all gets a different text, checked last.
  for (const IVT::GemsSlot& slot : *pages.GemsSlots) {
    if (slot.Active) continue;
    page.SlotId = slot.SlotId;
    Ask(ann, page, &refusal);
    EXPECT_EQ(refusal, "You have not bought that gem page.");
  }
  page.SlotId = 99;
  Ask(ann, page, &refusal);
  EXPECT_EQ(refusal, "There is no such gem page.");
}
