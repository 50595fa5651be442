// The game server's rooms over loopback: a member's join with its properties
// and player list, the relay of snapshots to the other players, leaving, and
// the refused joins.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/scratch_folder.h"
#include "network/wire/dictionary.h"
#include "protocol/gam/gam_messages.h"
#include "protocol/match/match_records.h"
#include "server/room_registry.h"
#include "server/server.h"
#include "server/server_client.h"

namespace {

using server_testing::ServerClient;
using wire::Value;

// The open room in these tests; the refusals use kGame + 1 for a closed one and 999 for a room
// that does not exist.
constexpr std::int32_t kGame = 4321;

// The server runs in this process and handles game traffic only inside Step, which a client's pump
// calls. Each client services only its own peer, so a message sent to ann is not seen while only
// bob's client is waiting.
class RoomTest : public ::testing::Test {
 protected:
  // The client lives on the heap because it gives its own address to its peer as the listener; a
  // Player can then be moved without changing that address.
  struct Player {
    std::unique_ptr<ServerClient> client;
    std::int64_t account = 0;
  };

  // A signed-in client on the game port.
  Player SignedIn(const std::string& name) {
    Player player{std::make_unique<ServerClient>([this] { server_.Step(std::chrono::milliseconds(1)); })};
    EXPECT_TRUE(player.client->ConnectSealed(fmt::format("127.0.0.1:{}", server_.GamePort())));
    player.account = player.client->SignUpAndIn(name);
    return player;
  }

  // The join of the match room as the room layer sends it, and its reply.
  static std::optional<wire::OperationResponse> Join(ServerClient& client, std::int32_t game = kGame) {
    // Answers are matched by operation code here, not by sender id, so those already received must
    // be skipped. Ann's second join in the refusal test would otherwise find the 0 of her first.
    std::size_t before = client.responses.size();
    // The room is named twice: for 4321, the text "4321" under 255 and the int32 4321 under 10.
    wire::Table join{{255, Value(std::to_string(game))}, {10, Value(game)}};
    if (!client.peer().OpCustom(226, &join, true, 0, true)) return std::nullopt;
    std::optional<wire::OperationResponse> reply;
    client.Until([&] {
      for (std::size_t i = before; i < client.responses.size(); ++i)
        if (client.responses[i].code == 226) reply = client.responses[i];
      return reply.has_value();
    });
    return reply;
  }

  // Gives the first event with this code, even when later ones came. The pointer goes into the
  // client's vector, so use it before the client is serviced again.
  static const wire::EventData* EventOf(const ServerClient& client, std::uint8_t code) {
    for (const auto& event : client.events)
      if (event.code == code) return &event;
    return nullptr;
  }

  // The state only tells one snapshot from another, so that a relayed one can be compared with
  // what was sent.
  static wire::Value Snapshot(std::uint8_t state) {
    Ravok::Controller::CharactersRequest snapshot;
    snapshot.State = state;
    return wire::Custom{33, Ravok::Controller::CharactersRequest::Serialize(snapshot)};
  }

  static bool Raise(ServerClient& client, const wire::Value& snapshot) {
    wire::Table raised{{244, Value(std::uint8_t{215})}, {245, snapshot}};
    if (!client.peer().OpCustom(253, &raised, true, 0, false)) return false;
    // A raised event has no answer to wait for, so the condition never holds and the loop pumps
    // for the full 50 ms.
    client.Until([] { return false; }, std::chrono::milliseconds(50));  // on its way
    return true;
  }

  // Declared before the server, which keeps its data there, and so destroyed after it.
  testing_support::ScratchFolder folder_;
  server::Server server_{[this] {
    server::ServerOptions options;
    options.port = 0;
    options.data_folder = folder_.Path();
    options.maps_folder = QC_SOURCE_ASSETS "/maps";
    options.captcha_code = "K7RT4";
    return options;
  }()};
};

TEST_F(RoomTest, MembersJoinTheirSnapshotsReachTheOthersAndLeavingTakesThemOut) {
  Player ann = SignedIn("ann-room");
  Player bob = SignedIn("bob-room");
  // Ann comes first both in this list and in joining, bob second in both; the numbers 1 and 2
  // below rest on that.
  server_.Rooms().Create(kGame, {ann.account, bob.account});

  auto joined = Join(*ann.client);
  ASSERT_TRUE(joined);
  EXPECT_EQ(joined->return_code, 0);
  // The players are nested by actor number: 249 holds {1: {255: "ann-room"}}.
  const auto* actors = joined->parameters.Find(249)->As<Value::NestedDictionary>();
  ASSERT_TRUE(actors && *actors);
  const auto* own = (*actors)->Find(Value(std::int32_t{1}))->template As<Value::NestedDictionary>();
  EXPECT_EQ(*(*own)->Find(Value(std::uint8_t{255})), Value("ann-room"));
  ASSERT_TRUE(joined->parameters.Find(248));

  ASSERT_TRUE(ann.client->Until([&] { return EventOf(*ann.client, 92) != nullptr; }));
  GameProtocol::GameServerOperations::JoinResponse players(EventOf(*ann.client, 92)->parameters);
  EXPECT_EQ(players.ActorNr, 1);
  ASSERT_TRUE(players.PlayerGameInfoes);
  // Bob has not joined yet, but is already listed: the list covers the room's members, not just
  // those inside.
  ASSERT_EQ(players.PlayerGameInfoes->size(), 2u);
  EXPECT_EQ((*players.PlayerGameInfoes)[1].Nickname, "bob-room");
  EXPECT_GT(players.TotalTimePlay, 0);

  ASSERT_EQ(Join(*bob.client)->return_code, 0);
  ASSERT_TRUE(bob.client->Until([&] { return EventOf(*bob.client, 92) != nullptr; }));
  EXPECT_EQ(GameProtocol::GameServerOperations::JoinResponse(EventOf(*bob.client, 92)->parameters).ActorNr,
            2);

  // The keys differ in and out: 244/245 from the sender, 33/27 to the others.
  wire::Value snapshot = Snapshot(7);
  ASSERT_TRUE(Raise(*ann.client, snapshot));
  ASSERT_TRUE(bob.client->Until([&] { return EventOf(*bob.client, 253) != nullptr; }));
  // The whole table is compared, so an extra key fails as well as a missing one. The 1 is ann's
  // actor number.
  EXPECT_EQ(EventOf(*bob.client, 253)->parameters,
            (wire::Table{{33, Value(std::int32_t{1})}, {27, snapshot}}));
  // Bob's waiting did not service ann's peer; without this pumping her list would be empty
  // whatever the server had sent.
  ann.client->Until([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(EventOf(*ann.client, 253), nullptr) << "nobody hears their own snapshot";

  // Leaving: GAM11, then the disconnect; what bob raises reaches nobody.
  GameProtocol::GAM::GAM11_Request leave;
  auto left = ann.client->Ask(leave.OpCode, leave.ToDictionary());
  ASSERT_TRUE(left);
  EXPECT_EQ(*left->parameters.Find(3), Value(std::int16_t{0}));
  EXPECT_EQ(server_.Rooms().Find(kGame)->Inside(), 1u);
  ASSERT_TRUE(Raise(*bob.client, Snapshot(3)));
  ann.client->Until([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_EQ(EventOf(*ann.client, 253), nullptr);
  bob.client->peer().Disconnect();
  // Bob's pump goes on stepping the server after his disconnect, which lets it take him out. The
  // room must still be found when it is empty.
  bob.client->Until([&] { return server_.Rooms().Find(kGame)->Inside() == 0; });
  EXPECT_EQ(server_.Rooms().Find(kGame)->Inside(), 0u);
}

TEST_F(RoomTest, RefusedJoinsCarryTheLibrarysCodeAndAText) {
  Player ann = SignedIn("ann-refused");
  Player bob = SignedIn("bob-refused");
  Player eve = SignedIn("eve-refused");
  server_.Rooms().Create(kGame, {ann.account, bob.account});
  server_.Rooms().Create(kGame + 1, {ann.account}).open = false;
  // Lowered after creation, so that bob is a listed player and yet finds no place once ann is in.
  server_.Rooms().Find(kGame)->max_players = 1;
  ASSERT_EQ(Join(*ann.client)->return_code, 0);

  ServerClient stranger([this] { server_.Step(std::chrono::milliseconds(1)); });
  ASSERT_TRUE(stranger.ConnectSealed(fmt::format("127.0.0.1:{}", server_.GamePort())));
  struct Case {
    ServerClient* client;
    std::int32_t game;
    std::int16_t code;
    const char* text;
  };
  // The rows also fix the order of the checks. The room is full by now, yet eve gets 32747 for not
  // being a player rather than 32765, and the stranger is told to sign in before anything else.
  for (const Case& refused : {
           Case{&stranger, kGame, 32767, "Please sign in first."},
           Case{eve.client.get(), 999, 32758, "No such game."},
           Case{eve.client.get(), kGame, 32747, "You are not a player of this game."},
           Case{ann.client.get(), kGame + 1, 32764, "The game is closed."},
           Case{bob.client.get(), kGame, 32765, "The game is full."},
       }) {
    auto answer = Join(*refused.client, refused.game);
    ASSERT_TRUE(answer) << refused.text;
    EXPECT_EQ(answer->return_code, refused.code) << refused.text;
    EXPECT_EQ(answer->debug_message, refused.text);
  }
  // Nobody refused is inside, and a refused player's snapshot goes nowhere.
  EXPECT_EQ(server_.Rooms().Find(kGame)->Inside(), 1u);
  ASSERT_TRUE(Raise(*bob.client, Snapshot(1)));
  // Ann is inside and would receive a relayed snapshot, so her empty list shows that bob's went
  // nowhere.
  ann.client->Until([] { return false; }, std::chrono::milliseconds(150));
  EXPECT_EQ(EventOf(*ann.client, 253), nullptr);
}

}  // namespace
