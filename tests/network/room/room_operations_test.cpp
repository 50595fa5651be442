// The room layer's operations of the network client against a scripted
// peer: the tables they send, the room replies and the by-name notifications
// they give, and scene sync.
#include <gtest/gtest.h>

#include "engine/scene/component.h"
#include "network/client/client_fixture.h"
#include "network/room/tarvic_handler.h"
#include "network/room/tarvic_message_target.h"
#include "network/room/tarvic_network.h"
#include "network/wire/dictionary.h"
#include "network/wire/room_types.h"
#include "support/expect_log.h"

namespace {

using Network::ClientState;
using Network::ServerConnection;
using Tarvic::LoadBalancingPeer::RaiseEventOptions;
using wire::Value;

// Hears every by-name notification.
class Heard : public engine::Component, public Network::TarvicMessageTarget {
 public:
  QC_COMPONENT(Heard)
  std::span<const std::string_view> TarvicMethods() const override {
    // The array has to be static: the returned span only points at it and must stay valid after
    // the call.
    static constexpr std::string_view kAll[] = {"OnJoinedRoom", "OnTarvicJoinRoomFailed",
                                                "OnTarvicPlayerPropertiesChanged",
                                                "OnTarvicCustomRoomPropertiesChanged"};
    return kAll;
  }
  // Every name is kept in order of arrival, but only the latest payload, so a test has to look at
  // `last` before another notification lands.
  void OnTarvicMessage(std::string_view name, const std::any& parameters) override {
    names.emplace_back(name);
    last = parameters;
  }
  std::vector<std::string> names;
  std::any last;
};

// Moves the dictionary into its own shared, immutable object. The tables below compare such values
// with ones built separately by the client, so equality has to go by contents and not by pointer.
Value Nested(wire::Dictionary dictionary) {
  return Value::NestedDictionary(std::make_shared<const wire::Dictionary>(std::move(dictionary)));
}

class RoomOperationsTest : public network_testing::ClientFixture {
 protected:
  // The pointer is borrowed: the component is made through the fixture and is not deleted here.
  void SetUp() override { heard = &Make<Heard>("Listener"); }
  // The acknowledgement thread and the scene sync switch are static and would outlast the test.
  // Without the reset, a later test would start with sync on and could see an extra property
  // request in `sent`.
  void TearDown() override {
    Network::TarvicHandler::StopFallbackSendAckThread();
    Network::TarvicNetwork::_mAutomaticallySyncScene = false;
    ClientFixture::TearDown();
  }
  // Leaves the client READY on the game server but not in a room. The order counts: the address is
  // set before the switch that uses it, and the scripted peer can report its status only once the
  // switch is made.
  void OnGameServer() {
    StartReady();
    Client().SetGameServerAddress("game.test:5056");
    Network::Network::SwitchNetworkTo(ServerConnection::GameServer);
    Peer().Status(1025);
    Peer().BecomeReady();
  }
  // Goes on from OnGameServer to JOINED by answering operation 226 with return code 0 and the
  // given table. The sent list is then emptied, so `sent[0]` in a test is that test's own first
  // request. A failed ASSERT in here returns from this helper only, not from the calling test.
  void Joined(wire::Table reply = {}) {
    OnGameServer();
    ASSERT_TRUE(Network::TarvicNetwork::JoinRoom("77"));
    Peer().Reply({226, 0, std::nullopt, std::move(reply)});
    ASSERT_EQ(Client().State(), ClientState::JOINED);
    Peer().sent.clear();
  }
  Heard* heard = nullptr;
};

// The options travel by two routes: five become entries of the parameter table, while the channel
// and the encryption flag go with the send itself and have no key in the table.
TEST_F(RoomOperationsTest, RaisedEventsCarryTheirOptions) {
  OnGameServer();
  RaiseEventOptions options;
  options.CachingOption = 4;
  options.Receivers = 1;
  options.InterestGroup = 2;
  options.TargetActors = std::vector<std::int32_t>{3, 5};
  options.ForwardToWebhook = true;
  options.SequenceChannel = 1;
  options.Encrypt = true;
  // The third argument is the reliable flag, so the false given here is what `full.reliable` shows
  // below.
  ASSERT_TRUE(Client().OpRaiseEvent(9, Value(std::int32_t{1}), false, options));
  ASSERT_TRUE(Client().OpRaiseEvent(9, std::nullopt, true));
  const auto& full = Peer().sent[0];
  EXPECT_EQ(full.code, 253);
  EXPECT_EQ(full.parameters, (wire::Table{{244, Value(std::uint8_t{9})},
                                          {245, Value(std::int32_t{1})},
                                          {247, Value(std::uint8_t{4})},
                                          {246, Value(std::uint8_t{1})},
                                          {240, Value(std::uint8_t{2})},
                                          {252, Value(std::vector<std::int32_t>{3, 5})},
                                          {234, Value(true)}}));
  EXPECT_EQ(full.channel, 1);
  EXPECT_TRUE(full.encrypted);
  EXPECT_FALSE(full.reliable);
  // With no content and no options the table holds the event code alone. Nothing is written for an
  // absent value, neither a null under 245 nor a default under 247.
  const auto& bare = Peer().sent[1];
  EXPECT_EQ(bare.parameters, (wire::Table{{244, Value(std::uint8_t{9})}}));
  EXPECT_EQ(bare.channel, 0);
  EXPECT_FALSE(bare.encrypted);
}

TEST_F(RoomOperationsTest, DestructionAndCleanUpEventsNameTheirTargets) {
  OnGameServer();
  // With true nothing reaches the peer. With false two events go out: event 0 with caching option
  // 6, then event 207 for actor -1.
  Client().DestroyAll(true);
  EXPECT_TRUE(Peer().sent.empty());
  Client().DestroyAll(false);
  Client().SendDestroyOfPlayer(4);
  Client().OpRemoveFromServerInstantiationsOfPlayer(4);
  Client().OpCleanRpcBuffer(4);
  // One shape serves both cases: byte key 0 holds actor -1 when everything is destroyed and the
  // actor's own number, here 4, for a single player.
  auto destroy = [](std::int32_t actor) { return Nested({{Value(std::uint8_t{0}), Value(actor)}}); };
  const std::vector<wire::Table> expected = {
      {{244, Value(std::uint8_t{0})}, {247, Value(std::uint8_t{6})}},
      {{244, Value(std::uint8_t{207})}, {245, destroy(-1)}},
      {{244, Value(std::uint8_t{207})}, {245, destroy(4)}},
      {{244, Value(std::uint8_t{202})},
       {247, Value(std::uint8_t{6})},
       {252, Value(std::vector<std::int32_t>{4})}},
      {{244, Value(std::uint8_t{200})},
       {247, Value(std::uint8_t{6})},
       {252, Value(std::vector<std::int32_t>{4})}},
  };
  // The sizes are compared with ASSERT first, because the loop indexes both lists by the same `i`.
  ASSERT_EQ(Peer().sent.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(Peer().sent[i].parameters, expected[i]) << i;
}

TEST_F(RoomOperationsTest, AnInstantiationLeavesOutWhatIsAtItsDefault) {
  OnGameServer();
  // Position, rotation, group and data are all at their defaults, so none of them gets a key. A
  // single view id goes under key 7 as a plain integer; the list under key 4 appears once there
  // are several, as with 12 and 13 below.
  wire::Dictionary plain = Client().SendInstantiate("Crate", {}, {}, 0, {12}, std::nullopt, false);
  EXPECT_EQ(plain.size(), 3u);  // name, time, view id
  EXPECT_EQ(*plain.Find(Value(std::uint8_t{7})), Value(std::int32_t{12}));
  wire::Dictionary full = Client().SendInstantiate("Crate", {1, 2, 3}, {0, 0, 1, 0}, 2, {12, 13},
                                                   std::vector<Value>{Value(true)}, true);
  EXPECT_EQ(*full.Find(Value(std::uint8_t{1})), Value(wire::RoomTypes::Vector3(1, 2, 3)));
  EXPECT_EQ(*full.Find(Value(std::uint8_t{2})), Value(wire::RoomTypes::Rotation(0, 0, 1, 0)));
  EXPECT_EQ(*full.Find(Value(std::uint8_t{4})), Value(std::vector<std::int32_t>{12, 13}));
  // SendInstantiate does two things at once: it raises event 202 and returns the dictionary
  // describing the object, so two calls have left two requests here.
  ASSERT_EQ(Peer().sent.size(), 2u);
  // The last argument of SendInstantiate shows up as the caching option: false gave 4, true gives
  // 5.
  EXPECT_EQ(*Peer().sent[0].parameters.Find(247), Value(std::uint8_t{4}));
  EXPECT_EQ(*Peer().sent[1].parameters.Find(247), Value(std::uint8_t{5}));
  EXPECT_EQ(*Peer().sent[1].parameters.Find(244), Value(std::uint8_t{202}));
}

TEST_F(RoomOperationsTest, LeaveRandomJoinAndCreate) {
  OnGameServer();
  // A refused leave must not leave a request behind either, which is why the list is checked next.
  EXPECT_FALSE(Client().OpLeave());  // READY, not JOINED
  EXPECT_TRUE(Peer().sent.empty());

  Network::PTOpJoinRandomRoomParams random;
  random.ExpectedMaxPlayers = 4;
  ASSERT_TRUE(Client().OpJoinRandomRoom(random));
  EXPECT_EQ(Peer().sent[0].code, 225);
  EXPECT_FALSE(Peer().sent[0].encrypted);

  // Created from what is passed in, with the local player's name, sealed.
  Client().SetPlayerName("Ann");
  // Leaves a join of room 77 unanswered. The create that follows must take its name and join type
  // from its own parameters, not from this earlier call.
  ASSERT_TRUE(Network::TarvicNetwork::JoinRoom("77"));
  Network::PTEnterRoomParams create;
  create.RoomName = "new";
  ASSERT_TRUE(Client().OpCreateGame(create));
  const auto& made = Peer().sent.back();
  EXPECT_EQ(made.code, 227);
  EXPECT_TRUE(made.encrypted);
  EXPECT_EQ(*made.parameters.Find(255), Value("new"));
  // As gives a pointer to the shared pointer that holds the dictionary, hence the double
  // dereference below.
  const auto* players = made.parameters.Find(249)->As<Value::NestedDictionary>();
  EXPECT_EQ(**players, (wire::Dictionary{{Value(std::uint8_t{255}), Value("Ann")}}));
  EXPECT_EQ(Client().lastJoinType, Network::TarvicClient::JoinType::CreateRoom);

  // The reply table is empty, so the room's name can only come from the request. The reply also
  // puts the client in the room, and the leave that was refused at the start is now accepted.
  Peer().Reply({227, 0, std::nullopt, {}});
  EXPECT_EQ(Network::TarvicNetwork::room()->Name(), "new");
  ASSERT_TRUE(Client().OpLeave());
  EXPECT_EQ(Peer().sent.back().code, 254);
  EXPECT_TRUE(Peer().sent.back().parameters.empty());
}

TEST_F(RoomOperationsTest, TheJoinReplyCachesRoomAndPlayerPropertiesAndTellsByName) {
  // Key 255 depends on the dictionary it is in: in a player's it is the name, in the room's under
  // 248 it is the player limit. The dictionary under 249 is keyed by actor number, an int32.
  wire::Dictionary ann{{Value(std::uint8_t{255}), Value("Ann")}, {Value("team"), Value(std::int32_t{2})}};
  Joined({{248, Nested({{Value(std::uint8_t{255}), Value(std::uint8_t{4})}, {Value("map"), Value("dunes")}})},
          {249, Nested({{Value(std::int32_t{3}), Nested(ann)}})}});
  const Network::Room* room = Network::TarvicNetwork::room();
  EXPECT_EQ(room->maxPlayersField, 4);
  EXPECT_EQ(*room->customPropertiesField.Find(Value("map")), Value("dunes"));
  // OnJoinedRoom comes last, so a listener that reacts to it finds the room and player properties
  // already cached.
  EXPECT_EQ(heard->names, (std::vector<std::string>{"OnTarvicPlayerPropertiesChanged",
                                                    "OnTarvicCustomRoomPropertiesChanged", "OnJoinedRoom"}));
}

TEST_F(RoomOperationsTest, MalformedPropertiesCountAsNone) {
  // An integer and a text stand where dictionaries belong. The join still succeeds, the name comes
  // from the request, and no notification about changed properties is given.
  Joined({{248, Value(std::int32_t{1})}, {249, Value("players")}});
  EXPECT_EQ(Network::TarvicNetwork::room()->Name(), "77");
  EXPECT_EQ(heard->names, std::vector<std::string>{"OnJoinedRoom"});
}

TEST_F(RoomOperationsTest, AFailedJoinTellsByNameWithItsCodeAndText) {
  OnGameServer();
  ASSERT_TRUE(Network::TarvicNetwork::JoinRoom("9"));
  Peer().Reply({226, 32765, std::string("full"), {}});
  ASSERT_EQ(heard->names, std::vector<std::string>{"OnTarvicJoinRoomFailed"});
  // The payload is a vector of two: code, then text. any_cast needs the exact stored type, so the
  // code has to be read as int16 and would throw if read as int.
  const auto& failure = std::any_cast<const std::vector<std::any>&>(heard->last);
  EXPECT_EQ(std::any_cast<std::int16_t>(failure[0]), 32765);
  EXPECT_EQ(std::any_cast<std::string>(failure[1]), "full");
}

TEST_F(RoomOperationsTest, ActorPropertiesNeedAnActorNumber) {
  Joined();
  // Actor number 0 and an empty set of properties are both refused before anything is sent;
  // otherwise `sent[0]` below would not be the third call.
  EXPECT_FALSE(Client().OpSetPropertiesOfActor(0, {{Value("a"), Value(true)}}));
  EXPECT_FALSE(Client().OpSetPropertiesOfActor(2, {}));
  // The second dictionary goes under 231 as the values to be expected, and the final true under
  // 234. Key 250 is set without being asked for.
  ASSERT_TRUE(
      Client().OpSetPropertiesOfActor(2, {{Value("a"), Value(true)}}, {{Value("a"), Value(false)}}, true));
  EXPECT_EQ(Peer().sent[0].code, 252);
  EXPECT_EQ(Peer().sent[0].parameters, (wire::Table{{251, Nested({{Value("a"), Value(true)}})},
                                                    {11, Value(std::int32_t{2})},
                                                    {250, Value(true)},
                                                    {231, Nested({{Value("a"), Value(false)}})},
                                                    {234, Value(true)}}));
  // Our actor number stays -1, so a new name inside the room is kept, not sent.
  Client().SetPlayerName("Bea");
  EXPECT_EQ(Client().LocalPlayer.NickName(), "Bea");
  EXPECT_EQ(Peer().sent.size(), 1u);
}

TEST_F(RoomOperationsTest, RoomPropertiesGoAsTextKeysAndSceneSyncFollowsTheSwitch) {
  Joined();
  // The cache is updated and the listener told at once: no reply is scripted here. The entry with
  // byte key 255 is filtered out of the request, since only text keys go as custom properties.
  Network::TarvicClient::Instance().CurrentRoom()->SetCustomProperties(
      {{Value("level"), Value(std::int32_t{2})}, {Value(std::uint8_t{255}), Value(std::uint8_t{9})}});
  ASSERT_EQ(Peer().sent.size(), 1u);
  EXPECT_EQ(Peer().sent[0].parameters,
            (wire::Table{{251, Nested({{Value("level"), Value(std::int32_t{2})}})}, {250, Value(true)}}));
  EXPECT_EQ(*Network::TarvicNetwork::room()->customPropertiesField.Find(Value("level")),
            Value(std::int32_t{2}));
  EXPECT_EQ(heard->names.back(), "OnTarvicCustomRoomPropertiesChanged");

  Client().SetLevelInPropsIfSynced(Value("Arena"));  // sync is off
  EXPECT_EQ(Peer().sent.size(), 1u);
  Network::TarvicNetwork::_mAutomaticallySyncScene = true;
  {
    // The refused bool logs one error and sends nothing, so the valid scene after this block is
    // the second request, not the third.
    testing_support::ExpectLoggedErrors expected(1, "must be int or string");
    Client().SetLevelInPropsIfSynced(Value(true));
  }
  Client().SetLevelInPropsIfSynced(Value("Arena"));
  ASSERT_EQ(Peer().sent.size(), 2u);
  EXPECT_EQ(*Network::TarvicNetwork::room()->customPropertiesField.Find(Value("curScn")), Value("Arena"));
}

TEST_F(RoomOperationsTest, ACreatedRoomRecordsItsSceneThroughTheHandlerWhenSyncIsOn) {
  // The handler has to exist before the reply arrives, since recording the scene goes through it.
  Network::TarvicNetwork::EnsureHandler();
  OnGameServer();
  Network::PTEnterRoomParams create;
  create.RoomName = "new";
  ASSERT_TRUE(Client().OpCreateGame(create));
  // Drops the create request, so the one message counted below is the scene property that the
  // reply sets off.
  Peer().sent.clear();
  Network::TarvicNetwork::_mAutomaticallySyncScene = true;
  Peer().Reply({227, 0, std::nullopt, {}});
  ASSERT_EQ(Peer().sent.size(), 1u);
  EXPECT_EQ(Peer().sent[0].parameters,
            (wire::Table{{251, Nested({{Value("curScn"), Value("Test")}})}, {250, Value(true)}}));
}

}  // namespace
