// A whole match through the game server's real handlers, on a simulated
// clock: two archers join, one shoots the other down, the fallen one comes
// back at its spawn point, a link is cut and the player rejoins, a chat line
// goes round, the flag is taken three times, the end push comes, the
// rewards are in the accounts, a friend request is sent from the end, and
// the room goes once both players have left it.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scratch_folder.h"
#include "network/wire/dictionary.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/fri/fri_messages.h"
#include "protocol/gam/gam_messages.h"
#include "protocol/match/match_records.h"
#include "protocol/msg/msg_messages.h"
#include "server/database.h"
#include "server/match/match.h"
#include "server/room_registry.h"
#include "server/server.h"
#include "server/server_client.h"

namespace {

using namespace std::chrono_literals;
using Ravok::Controller::CharactersRequest;
using server_testing::ServerClient;
using wire::Value;

constexpr std::int32_t kGame = 5150;
constexpr std::int32_t kAnn = 1, kBob = 2;

class MatchPlayTest : public ::testing::Test {
 protected:
  struct Player {
    std::unique_ptr<ServerClient> client;
    std::int64_t account = 0;
  };

  Player SignIn(const std::string& name, bool make) {
    Player player{std::make_unique<ServerClient>([this] { server_.Step(0ms); })};
    EXPECT_TRUE(player.client->ConnectSealed(fmt::format("127.0.0.1:{}", server_.GamePort())));
    if (make) {
      player.client->Ask(214, GameProtocol::ATH::ATH6_Request().ToDictionary());
      GameProtocol::ATH::ATH1_Request made;
      made.Username = made.Nickname = name;
      made.Password = "secret-1";
      made.Captcha = "K7RT4";
      player.client->Ask(made.OpCode, made.ToDictionary());
    }
    GameProtocol::ATH::ATH0_Request login;
    login.Username = name;
    login.Password = "secret-1";
    player.account =
        GameProtocol::ATH::ATH0_Response(player.client->Ask(login.OpCode, login.ToDictionary())->parameters)
            .UserId;
    return player;
  }

  static void Join(Player& player) {
    wire::Table join{{255, Value(std::to_string(kGame))}, {10, Value(kGame)}};
    ASSERT_TRUE(player.client->peer().OpCustom(226, &join, true, 0, true));
    ASSERT_TRUE(player.client->Until([&] {
      return std::ranges::any_of(player.client->responses, [](const auto& r) { return r.code == 226; });
    }));
  }

  server::match::Match& TheMatch() { return *server_.Rooms().Find(kGame)->match; }

  // Sends a snapshot and waits until the match has it.
  void Send(Player& player, std::int32_t actor, CharactersRequest snapshot) {
    wire::Table raised{{244, Value(std::uint8_t{215})},
                       {245, Value(wire::Custom{33, CharactersRequest::Serialize(snapshot)})}};
    ASSERT_TRUE(player.client->peer().OpCustom(253, &raised, true, 0, false));
    const auto* fighter = TheMatch().Find(actor);
    float x = snapshot.Position.X;
    player.client->Until([&] { return !fighter->alive || fighter->feet.x == x; }, 2s);
  }
  void Stand(Player& player, std::int32_t actor, float x, float y, std::uint8_t action = 0) {
    CharactersRequest snapshot;
    snapshot.State = 1;
    snapshot.Action = action;
    snapshot.Position = {x, y, 0};
    snapshot.FirePoint = {x, y + 1, 0};
    snapshot.Direction = snapshot.DirectSkill = {1, 0, 0};
    Send(player, actor, snapshot);
  }

  // Moves the simulated clock on, letting the traffic of each step through.
  void Play(double seconds) {
    for (double played = 0; played < seconds; played += 0.1) {
      now_ += 100ms;
      server_.Step(0ms);
      for (Player* player : {&ann_, &bob_})
        if (player->client) player->client->Until([] { return false; }, 2ms);
    }
  }

  static std::vector<wire::EventData> Heard(const Player& player, std::uint8_t code) {
    std::vector<wire::EventData> found;
    for (const auto& event : player.client->events)
      if (event.code == code) found.push_back(event);
    return found;
  }

  testing_support::ScratchFolder folder_;
  std::chrono::milliseconds now_{0};
  server::Server server_{[this] {
                           server::ServerOptions options;
                           options.port = 0;
                           options.data_folder = folder_.Path();
                           options.maps_folder = QC_SOURCE_ASSETS "/maps";
                           options.captcha_code = "K7RT4";
                           return options;
                         }(),
                         server::ServerClock([this] { return now_; })};
  Player ann_, bob_;
};

TEST_F(MatchPlayTest, TwoPlayersPlayAMatchToItsEndAndKeepTheirRewards) {
  ann_ = SignIn("ann-match", true);
  bob_ = SignIn("bob-match", true);
  auto& room = server_.Rooms().Create(kGame, {ann_.account, bob_.account}, 1);
  room.seats[1].info.TeamId = 2;
  Join(ann_);
  Join(bob_);
  Play(0.3);
  for (Player* player : {&ann_, &bob_}) {
    ASSERT_EQ(Heard(*player, 92).size(), 1u);
    GameProtocol::GameServerOperations::JoinResponse list(Heard(*player, 92)[0].parameters);
    EXPECT_EQ(list.PlayerGameInfoes->size(), 2u) << "everyone, loaded or not";
    EXPECT_EQ(Heard(*player, 90).size(), 1u) << "the flag";
  }

  // Past the spawn protection, Ann shoots Bob down from 4 units.
  Play(3);
  Stand(ann_, kAnn, -18, -5);
  Stand(bob_, kBob, -14, -5);
  for (int shot = 0; shot < 15 && TheMatch().Find(kBob)->alive; ++shot) {
    Stand(ann_, kAnn, -18, -5, 1);
    Play(0.4);
  }
  Play(0.2);
  ASSERT_EQ(Heard(bob_, 68).size(), 1u);
  GameProtocol::GAM::GAM27_Push kill(Heard(bob_, 68)[0].parameters);
  EXPECT_EQ(kill.KillerID, kAnn);
  EXPECT_EQ(kill.BeKilledID, kBob);
  std::int16_t last_hp = -1;
  for (const auto& event : Heard(ann_, 93))
    for (const auto& record : GameProtocol::GAM::GAM20_Push(event.parameters)
                                  .Players.value_or(std::vector<GameProtocol::GAM::PlayerUpdate>{}))
      if (record.CharacterID == kBob) last_hp = record.RemainHp;
  EXPECT_EQ(last_hp, 0);
  EXPECT_FALSE(Heard(bob_, 253).empty()) << "Ann's snapshots reach Bob";

  // Bob's link is cut while he is down; he signs in again and rejoins his seat.
  bob_.client->peer().Disconnect();
  bob_.client->Until([&] { return room.Inside() == 1; });
  bob_.client.reset();
  Play(3.2);
  ASSERT_EQ(Heard(ann_, 92).size(), 2u);
  GameProtocol::GameServerOperations::JoinResponse revived(Heard(ann_, 92)[1].parameters);
  ASSERT_EQ(revived.PlayerGameInfoes->size(), 1u) << "only the revived player";
  EXPECT_EQ((*revived.PlayerGameInfoes)[0].ActorNbr, kBob);
  EXPECT_FLOAT_EQ((*revived.PlayerGameInfoes)[0].Position.X, 16);
  bob_ = SignIn("bob-match", false);
  Join(bob_);
  Play(0.2);
  ASSERT_EQ(Heard(bob_, 92).size(), 1u);
  GameProtocol::GameServerOperations::JoinResponse back(Heard(bob_, 92)[0].parameters);
  EXPECT_EQ(back.ActorNr, kBob) << "the same actor number";
  EXPECT_EQ(back.PlayerGameInfoes->size(), 2u);
  EXPECT_FALSE(Heard(bob_, 91).empty()) << "the items as they are";

  // A chat line reaches everyone, its sender too, named by actor number.
  GameProtocol::MSG::MSG0_Request line;
  line.Message = "gg";
  line.Type = 0;
  ann_.client->Ask(line.OpCode, line.ToDictionary());
  Play(0.2);
  for (Player* player : {&ann_, &bob_}) {
    auto said = Heard(*player, 120);
    ASSERT_EQ(said.size(), 1u);
    GameProtocol::MSG::MSG0_Push push(said[0].parameters);
    EXPECT_EQ(push.Message, "gg");
    EXPECT_EQ(push.UserId, kAnn);
    EXPECT_EQ(push.Nickname, "ann-match");
  }

  // Ann takes three flags while Bob waits at home; the third ends the match.
  for (int flag = 0; flag < 3; ++flag) {
    GameProtocol::GAM::GAM25_Push placed(Heard(ann_, 90).back().parameters);
    Stand(ann_, kAnn, placed.Position.X, placed.Position.Y);
    Play(10.5);
  }
  std::vector<std::uint8_t> states;
  for (const auto& event : Heard(bob_, 89))
    states.push_back(GameProtocol::GAM::GAM26_Push(event.parameters).State);
  EXPECT_EQ(std::ranges::count(states, 3), 3);
  ASSERT_EQ(Heard(ann_, 137).size(), 1u);
  ASSERT_EQ(Heard(bob_, 137).size(), 1u);
  GameProtocol::GAM::GAM8_Push won(Heard(ann_, 137)[0].parameters), lost(Heard(bob_, 137)[0].parameters);
  EXPECT_EQ(won.MatchStatus, 2);
  EXPECT_EQ(lost.MatchStatus, 0);
  ASSERT_EQ(won.StatisticPlayers->size(), 2u);
  EXPECT_EQ((*won.StatisticPlayers)[0].UserId, ann_.account);
  EXPECT_TRUE((*won.StatisticPlayers)[0].IsMVP);
  EXPECT_EQ((*won.StatisticPlayers)[0].NumFlag, 3);
  EXPECT_EQ((*won.StatisticPlayers)[0].TotalKill, 1);
  EXPECT_EQ((*won.StatisticPlayers)[1].TotalDie, 1);
  EXPECT_EQ(won.MoneyReward, 100 + 10 + 60 + 30);
  EXPECT_EQ(lost.MoneyReward, 40);

  // The accounts hold the rewards; the links stay open after the end.
  server::Database database(folder_.Path() / "server.db");
  server::Database::Statement coins(database, "SELECT coin, exp, rank_points FROM accounts WHERE id = ?1");
  ASSERT_TRUE(coins.Bind(1, ann_.account).Step());
  EXPECT_EQ(coins.Integer(0), won.MoneyReward);
  EXPECT_EQ(coins.Integer(1), won.ExpInc);
  EXPECT_EQ(coins.Integer(2), 0) << "a one-against-one match is not ranked";
  Play(1);
  EXPECT_EQ(room.Inside(), 2u);
  EXPECT_EQ(Heard(ann_, 137).size(), 1u) << "told once";

  // The end screen's add-friend: a text on success too, a refusal for oneself.
  GameProtocol::FRI::FRI0_AddFriend_Request befriend;
  befriend.PlayerId = bob_.account;
  auto asked = ann_.client->Ask(befriend.OpCode, befriend.ToDictionary());
  ASSERT_TRUE(asked);
  EXPECT_EQ(*asked->parameters.Find(3), Value(std::int16_t{0}));
  EXPECT_EQ(*asked->parameters.Find(4), Value("Friend request sent to bob-match."));
  befriend.PlayerId = ann_.account;
  asked = ann_.client->Ask(befriend.OpCode, befriend.ToDictionary());
  ASSERT_TRUE(asked);
  EXPECT_NE(*asked->parameters.Find(3), Value(std::int16_t{0}));

  // The room stays while anyone is inside and goes once both have left; a
  // late join hears that there is no such game.
  ann_.client->peer().Disconnect();
  ann_.client->Until([&] { return room.Inside() == 1; });
  Play(0.2);
  ASSERT_NE(server_.Rooms().Find(kGame), nullptr) << "Bob is still inside";
  bob_.client->peer().Disconnect();
  bob_.client->Until([&] { return server_.Rooms().Find(kGame) == nullptr; });
  EXPECT_EQ(server_.Rooms().Find(kGame), nullptr);
  ann_ = SignIn("ann-match", false);
  Join(ann_);
  auto late = std::ranges::find_if(ann_.client->responses, [](const auto& r) { return r.code == 226; });
  ASSERT_NE(late, ann_.client->responses.end());
  EXPECT_EQ(late->return_code, server::RoomRegistry::kNoSuchGame);
  EXPECT_EQ(late->debug_message, "No such game.");
}

}  // namespace
