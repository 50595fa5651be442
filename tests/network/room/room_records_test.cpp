/*
 * Checks the data side of the room layer with no client or peer: options and properties become
 * operation tables, dictionaries become cached records, and values are compared with a tolerance.
 * A key's type counts as much as its number: a byte key names a built-in property, a text key a
 * custom one, and an int32 key is neither. The builder tests call RoomParameters directly and look
 * into the table it fills or returns. The record tests feed dictionaries of the same shape into a
 * room and its players.
 */
#include <gtest/gtest.h>

#include "network/room/almost_equals.h"
#include "network/room/instantiation_data.h"
#include "network/room/room_info.h"
#include "network/room/room_parameters.h"
#include "network/room/tarvic_message_info.h"
#include "network/room/tarvic_player.h"
#include "network/wire/room_types.h"
#include "support/expect_log.h"

namespace {

using Network::RoomParameters;
using wire::Value;

// The key must be present and hold a nested dictionary; neither is checked. The result refers into
// the table's own value, so the table has to outlive it.
const wire::Dictionary& DictionaryAt(const wire::Table& table, std::uint8_t key) {
  return **table.Find(key)->As<Value::NestedDictionary>();
}

TEST(RoomParameters, DefaultOptionsBecomeTheDefaultParameters) {
  wire::Table op;
  // Having no options is not the same as an empty table: the defaults are written out. The
  // comparison of the whole dictionary and the size of 3 also catch any key added beyond them.
  RoomParameters::RoomOptionsToOpParameters(op, std::nullopt);
  wire::Dictionary game{{Value(std::uint8_t{253}), Value(true)},
                        {Value(std::uint8_t{254}), Value(true)},
                        {Value(std::uint8_t{250}), Value(std::vector<std::string>{})},
                        {Value(std::uint8_t{249}), Value(true)}};
  EXPECT_EQ(DictionaryAt(op, 248), game);
  EXPECT_EQ(*op.Find(241), Value(true));
  EXPECT_EQ(*op.Find(191), Value(std::int32_t{2}));
  EXPECT_EQ(op.size(), 3u);
}

TEST(RoomParameters, OptionsSetTheirKeysAndBits) {
  Tarvic::LoadBalancingPeer::RoomOptions options;
  options.MaxPlayers = 4;
  // A negative time is a real setting and must not be mistaken for "not set": it is sent as int32
  // -1 under 235.
  options.PlayerTtl = -1;
  options.EmptyRoomTtl = 3000;
  options.cleanupCacheOnLeaveField = false;
  options.suppressRoomEventsField = true;
  options.publishUserIdField = true;
  options.deleteNullPropertiesField = true;
  options.Plugins = std::vector<std::string>{"rules"};
  options.CustomRoomProperties.Set("map", std::int32_t{3});
  options.CustomRoomProperties.Set(std::uint8_t{7}, "not a custom property");
  wire::Table op;
  RoomParameters::RoomOptionsToOpParameters(op, options);
  const wire::Dictionary& game = DictionaryAt(op, 248);
  EXPECT_EQ(*game.Find(Value(std::uint8_t{255})), Value(std::uint8_t{4}));
  EXPECT_EQ(*game.Find(Value("map")), Value(std::int32_t{3}));
  EXPECT_EQ(game.Find(Value(std::uint8_t{7})), nullptr) << "only text keys are custom properties";
  // With cleanupCacheOnLeaveField false the key is left out altogether instead of being sent as
  // false.
  EXPECT_EQ(game.Find(Value(std::uint8_t{249})), nullptr);
  EXPECT_EQ(*op.Find(232), Value(true));
  EXPECT_EQ(*op.Find(235), Value(std::int32_t{-1}));
  EXPECT_EQ(*op.Find(236), Value(std::int32_t{3000}));
  EXPECT_EQ(*op.Find(204), Value(std::vector<std::string>{"rules"}));
  // The flags add up to 1 + 4 + 8 + 16 = 29. Bit 2, the only one set for default options, is
  // missing because the clean-up on leave was turned off; 16 is the bit for deleting null
  // properties.
  EXPECT_EQ(*op.Find(191), Value(std::int32_t{1 | 4 | 8 | 16}));
}

TEST(RoomParameters, JoinRandomLeavesOutWhatIsNotAsked) {
  // Unlike the room options, a random join has no defaults to write, so an empty request gives an
  // empty table.
  EXPECT_TRUE(RoomParameters::JoinRandomRoom({}).empty());
  Network::PTOpJoinRandomRoomParams asked;
  // The player limit goes inside the nested dictionary under 248, key 255; the other filters are
  // entries of the outer table. The lobby is split in two, its name under 213 and its type as a
  // byte under 212.
  asked.ExpectedMaxPlayers = 2;
  asked.MatchingType = 2;
  asked.TypedLobby = {"ranked", 2};
  asked.SqlLobbyFilter = "C0 = 1";
  asked.ExpectedUsers = {"ann"};
  wire::Table op = RoomParameters::JoinRandomRoom(asked);
  EXPECT_EQ(*DictionaryAt(op, 248).Find(Value(std::uint8_t{255})), Value(std::uint8_t{2}));
  EXPECT_EQ(*op.Find(223), Value(std::uint8_t{2}));
  EXPECT_EQ(*op.Find(213), Value("ranked"));
  EXPECT_EQ(*op.Find(212), Value(std::uint8_t{2}));
  EXPECT_EQ(*op.Find(245), Value("C0 = 1"));
  EXPECT_EQ(*op.Find(238), Value(std::vector<std::string>{"ann"}));
}

TEST(RoomParameters, CreateGameUsesTheParametersItIsGiven) {
  Network::PTEnterRoomParams master;
  master.RoomName = "1234";
  master.OnGameServer = false;
  wire::Table on_master = RoomParameters::CreateGame(master);
  EXPECT_EQ(*on_master.Find(255), Value("1234"));
  EXPECT_EQ(on_master.size(), 1u) << "no player properties or options on the master server";
  // The copy differs from the first request only in the server flag and the player's name. Player
  // properties, key 250 and the room options are therefore added because of the game server.
  Network::PTEnterRoomParams game = master;
  game.OnGameServer = true;
  game.PlayerProperties.Set(std::uint8_t{255}, "Zido");
  wire::Table on_game = RoomParameters::CreateGame(game);
  EXPECT_EQ(*DictionaryAt(on_game, 249).Find(Value(std::uint8_t{255})), Value("Zido"));
  EXPECT_EQ(*on_game.Find(250), Value(true));
  EXPECT_TRUE(on_game.Contains(191));
}

TEST(RoomParameters, RoomPropertiesAndBareRequests) {
  // Of the two entries only the one with a text key survives, so the dictionary under 251 has size
  // 1.
  wire::Dictionary properties{{Value("curScn"), Value("Match")}, {Value(std::int32_t{1}), Value("dropped")}};
  wire::Table op = RoomParameters::SetPropertiesOfRoom(properties, {}, true);
  EXPECT_EQ(DictionaryAt(op, 251).size(), 1u);
  EXPECT_EQ(*op.Find(250), Value(true));
  // An empty set of expected values leaves key 231 out; an empty dictionary is not sent in its
  // place.
  EXPECT_FALSE(op.Contains(231));
  EXPECT_EQ(*op.Find(234), Value(true));
  EXPECT_EQ(RoomParameters::SendRequest(7, std::nullopt), (wire::Table{{244, Value(std::uint8_t{7})}}));
  // Content is kept with its own type: an int16 stays an int16 and is not widened to int32.
  EXPECT_EQ(*RoomParameters::SendRequest(7, Value(std::int16_t{1})).Find(245), Value(std::int16_t{1}));
}

TEST(RoomRecords, PropertiesAreCachedFromTheirKeys) {
  Network::Room room("1234");
  // Each built-in byte key lands in its own field and "mode" among the custom properties. The
  // int32 255 equals the key of the player limit in number but not in type, so it touches neither:
  // the limit stays 4 and one custom property is stored.
  room.InternalCacheProperties(
      wire::Dictionary{{Value(std::uint8_t{255}), Value(std::uint8_t{4})},
                       {Value(std::uint8_t{253}), Value(false)},
                       {Value(std::uint8_t{252}), Value(std::uint8_t{3})},
                       {Value("mode"), Value("flag")},
                       {Value(std::int32_t{255}), Value("an actor, not a property")}});
  EXPECT_EQ(room.maxPlayersField, 4);
  EXPECT_FALSE(room.openField);
  EXPECT_EQ(room.PlayerCount, 3);
  EXPECT_EQ(room.customPropertiesField.size(), 1u);
  // The log is plain text: a terminal shows no colour markup.
  EXPECT_EQ(testing_support::LoggedLines().back(), "RoomInfo - InternalCacheProperties 1111111111111111: ");
  room.InternalCacheProperties(wire::Dictionary{{Value("mode"), Value()}});
  EXPECT_TRUE(room.customPropertiesField.empty()) << "a null value drops the key";

  Network::TarvicPlayer local(true, -1, "me");
  local.InternalCacheProperties(
      wire::Dictionary{{Value(std::uint8_t{255}), Value("Zido")}, {Value("hat"), Value(1.5F)}});
  EXPECT_EQ(local.NickName(), "Zido");
  // The name is cached apart from the custom properties, and AllProperties puts it back under byte
  // key 255.
  EXPECT_EQ(*local.AllProperties().Find(Value(std::uint8_t{255})), Value("Zido"));
  Network::TarvicPlayer remote(false, 2, "other");
  // A remote player's name cannot be set from here: the call logs one error and leaves the name as
  // it was.
  testing_support::ExpectLoggedErrors errors(1, "remote player");
  remote.SetNickName("renamed");
  EXPECT_EQ(remote.NickName(), "other");
  EXPECT_EQ(remote, Network::TarvicPlayer(false, 2, "someone else")) << "players compare by actor number";
  // The time is given in milliseconds and printed in seconds: 1500 becomes 1.5.
  Network::TarvicMessageInfo info{1500, remote};
  EXPECT_EQ(info.ToString(), "[TarvicMessageInfo: Sender='other' Senttime=1.5]");
}

TEST(AlmostEquals, ComparesRoomVectorsAndRotationsByMeaning) {
  using Network::Extensions;
  using wire::RoomTypes;
  // `near` is the expected verdict for the pair `a` and `b`.
  struct Case {
    Value a, b;
    bool near;
  };
  // For vectors a component 0.005 apart is near and one 0.02 apart is not. For rotations the angle
  // decides: z = 0.004 is a turn of about half a degree, while 0.7071 in z and w is a quarter
  // turn. (0, 0, 0, -1) is the same rotation as (0, 0, 0, 1), so a comparison component by
  // component would wrongly reject it.
  const Case cases[] = {
      {Value(RoomTypes::Vector3(1, 2, 3)), Value(RoomTypes::Vector3(1.005F, 2, 3)), true},
      {Value(RoomTypes::Vector3(1, 2, 3)), Value(RoomTypes::Vector3(1, 2, 3.02F)), false},
      {Value(RoomTypes::Vector2(1, 2)), Value(RoomTypes::Vector2(1, 2.005F)), true},
      {Value(RoomTypes::Vector2(1, 2)), Value(RoomTypes::Vector2(1.02F, 2)), false},
      {Value(RoomTypes::Rotation(0, 0, 0, 1)), Value(RoomTypes::Rotation(0, 0, 0.004F, 1)), true},
      {Value(RoomTypes::Rotation(0, 0, 0, 1)), Value(RoomTypes::Rotation(0, 0, 0.7071F, 0.7071F)), false},
      {Value(RoomTypes::Rotation(0, 0, 0, 1)), Value(RoomTypes::Rotation(0, 0, 0, -1)), true},
      // Different kinds, and the actor type, stay exact.
      {Value(RoomTypes::Vector2(1, 2)), Value(RoomTypes::Vector3(1, 2, 0)), false},
      {Value(RoomTypes::Player(3)), Value(RoomTypes::Player(3)), true},
      {Value(RoomTypes::Player(3)), Value(RoomTypes::Player(4)), false},
      // A body that does not decode compares by its bytes.
      {Value(wire::Custom{RoomTypes::kVector3, {1, 2}}), Value(wire::Custom{RoomTypes::kVector3, {1, 2}}),
       true},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Extensions::AlmostEquals(cases[i].a, cases[i].b), cases[i].near) << "case " << i;
  }
}

TEST(AlmostEquals, ComparesWithinTheirPrecisions) {
  using Network::Extensions;
  EXPECT_TRUE(Extensions::AlmostEquals(std::nullopt, std::nullopt));
  // Lists of different length are never near. With equal lengths the elements are compared in
  // pairs, floats with the tolerance and texts exactly.
  EXPECT_FALSE(Extensions::AlmostEquals(std::vector<Value>{Value(1.0F)}, std::vector<Value>{}));
  EXPECT_TRUE(Extensions::AlmostEquals(std::vector<Value>{Value(1.0F), Value("a")},
                                       std::vector<Value>{Value(1.005F), Value("a")}));
  EXPECT_FALSE(Extensions::AlmostEquals(std::vector<Value>{Value(1.0F)}, std::vector<Value>{Value(1.02F)}));
  EXPECT_TRUE(
      Extensions::AlmostEquals(TarvicHive::Model::Vector(1, 2, 3), TarvicHive::Model::Vector(1.005F, 2, 3)));
  EXPECT_FALSE(
      Extensions::AlmostEquals(TarvicHive::Model::Vector(1, 2, 3), TarvicHive::Model::Vector(1.02F, 2, 3)));
  // A default Quaternion has to be the identity, with w = 1, for this tiny turn to be near it.
  EXPECT_TRUE(Extensions::AlmostEquals(Network::Quaternion{}, Network::Quaternion{0, 0, 0.004F, 1}));
  EXPECT_FALSE(Extensions::AlmostEquals(Network::Quaternion{}, Network::Quaternion{0, 0, 0.7071F, 0.7071F}));
  Network::InstantiationData data;
  data.Store(5, {Value(true)});
  // An id that was never stored and one that was removed give the same answer: no data.
  EXPECT_TRUE(data.Fetch(5));
  EXPECT_FALSE(data.Fetch(0));
  data.Remove(5);
  EXPECT_FALSE(data.Fetch(5));
}

}  // namespace
