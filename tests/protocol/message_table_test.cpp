// Messages to tables and back: base keys, absent keys, and the shapes that
// differ from one class to the next.
#include <gtest/gtest.h>

#include "network/wire/table.h"
#include "network/wire/wire_error.h"
#include "protocol/acc/acc_messages.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/equ/equ_messages.h"
#include "protocol/gam/gam_messages.h"
#include "protocol/lob/lob_messages.h"
#include "protocol/mol/mol_messages.h"
#include "protocol/msn/msn_messages.h"
#include "protocol/sbi/sbi_messages.h"
#include "protocol/udt/udt_messages.h"

namespace {

namespace G = GameProtocol;
using G::Protocol::Came;

// The two-argument constructor throws std::logic_error on this side. The whole text is compared,
// line break and leading space included, so rewording the message breaks the test.
TEST(MessageTable, TheServersConstructorFailsOnTheClient) {
  try {
    G::ATH::ATH0_Request request{Tarvic::SocketServer::IRpcProtocol{},
                                 Tarvic::SocketServer::OperationRequest{}};
    // FAIL ends the test here if construction succeeds. An exception of another type passes the
    // catch and fails the test as well.
    FAIL() << "built";
  } catch (const std::logic_error& error) {
    EXPECT_STREQ(error.what(),
                 "This method only available on server side\n Use Operation(Dictionary) instead!");
  }
}

TEST(MessageTable, AFreshRequestCarriesEveryKey) {
  wire::Table table = G::ATH::ATH0_Request().ToDictionary();
  // Unset fields still travel: their keys are present with a null value instead of being left out.
  // Key 217 is a byte and starts at 0, not null. Keys 3 and 4, which responses read as error code
  // and message, are not part of a request.
  EXPECT_EQ(table, (wire::Table{{0, std::uint8_t{0}},
                                {1, std::uint8_t{230}},
                                {2, std::int32_t{0}},
                                {5, "ATH0"},
                                {10, wire::Value()},
                                {11, wire::Value()},
                                {221, wire::Value()},
                                {19, wire::Value()},
                                {217, std::uint8_t{0}},
                                {15, wire::Value()}}));
  EXPECT_EQ(*G::LOB::LOB17_MissionReward_Request().ToDictionary().Find(67), wire::Value(std::uint8_t{0}));
}

TEST(MessageTable, NullAndEmptyTextsDiffer) {
  G::UDT::UDT0_Request handshake;
  // Key 10 becomes an empty text because Version was set, while the untouched key 11 is present
  // but null.
  handshake.Version = "";
  wire::Table table = handshake.ToDictionary();
  EXPECT_EQ(*table.Find(10), wire::Value(std::string()));
  EXPECT_TRUE(table.Find(11)->IsNull());
  // Reading keeps the same difference: an empty text gives a present, empty member, and keys that
  // are not in the table leave their members without a value.
  G::UDT::UDT0_Response settings(wire::Table{{10, ""}});
  EXPECT_EQ(settings.LatestVersion, std::string());
  EXPECT_FALSE(settings.BundleUrl);
  EXPECT_FALSE(settings.StrPackage);
}

TEST(MessageTable, AResponseKeepsItsOwnOpcodeAndKind) {
  wire::Table table{
      {0, std::uint8_t{1}}, {1, std::uint8_t{9}}, {3, std::int16_t{2}}, {4, "no money"}, {5, "XXX9"}};
  // Only the error code and message are taken from this table. Its flag 1, opcode 9 and run code
  // XXX9 are ignored in favour of the values fixed by the class: 0, 216 and ATH1.
  G::ATH::ATH1_Response response(table);
  EXPECT_EQ(response.ErrorCode, 2);
  EXPECT_EQ(response.ErrorMsg, "no money");
  EXPECT_EQ(response.OpCode, 216);
  EXPECT_EQ(response.CodeRun, "ATH1");
  EXPECT_EQ(response.SenderId, 0);
  EXPECT_EQ(response.Flag, 0);
  G::ATH::ATH0_Push push(wire::Table{{0, std::uint8_t{0}}});
  // The table says 0, yet a push keeps the flag of its own kind.
  EXPECT_EQ(push.Flag, 1);
}

TEST(MessageTable, CallersCanAskWhetherAKeyCame) {
  // The key is sent with the value 0. Came answers by presence and not by value, so a sent zero is
  // told apart from a key that did not come.
  G::MOL::MOL3_MapDetail_Response detail(wire::Table{{23, std::int32_t{0}}});
  EXPECT_TRUE(Came(detail, detail.QuickPlayCardAmount));
  EXPECT_FALSE(Came(detail, detail.CurPower));
  G::ATH::ATH0_Response login(wire::Table{{14, std::int64_t{5}}, {78, wire::Value()}});
  EXPECT_TRUE(Came(login, login.UserId));
  EXPECT_FALSE(Came(login, login.Power));
  EXPECT_FALSE(Came(login, login.TimeExpireMember));  // a null value counts as missing
  EXPECT_FALSE(login.TimeExpireMember);
}

TEST(MessageTable, ArraysStayTypedAndPresentWhenEmpty) {
  G::EQU::EQU4_ForgeRequest forge;
  // emplace makes the array present with no elements. It must then be written as an empty int32
  // array, not as the null of an unset one.
  forge.IncrUpIds.emplace();
  EXPECT_EQ(*forge.ToDictionary().Find(27), wire::Value(std::vector<std::int32_t>{}));
  G::SBI::SBI5_Response room(wire::Table{{27, wire::CustomArray{32, {}}}});
  ASSERT_TRUE(room.Players);
  EXPECT_TRUE(room.Players->empty());
  // With no keys at all the arrays are absent, which callers can tell from the empty but present
  // Players above.
  G::LOB::LOB20_ReceiveDailyeward_Response daily(wire::Table{});
  EXPECT_FALSE(daily.UpdateDailyBoxs);
  EXPECT_FALSE(daily.ItemRewards);
}

TEST(MessageTable, OneKeyCanBeARecordInOneClassAndAnArrayInAnother) {
  G::LOB::Entiies::Event event;
  event.Id = 4;
  // A record travels as its type code, here 16, together with its serialized bytes.
  wire::Value single = wire::Custom{16, G::LOB::Entiies::Event::Serialize(event)};
  G::LOB::LOB52_Response one(wire::Table{{52, single}});
  EXPECT_EQ(one.Events->Id, 4);
  // The loader does not wrap a single record into an array of one; the two shapes under key 52 are
  // different types.
  EXPECT_THROW(G::LOB::LOB50_Response(wire::Table{{52, single}}), wire::WrongTypeError);
  G::LOB::LOB50_Response many(
      wire::Table{{52, wire::CustomArray{16, {G::LOB::Entiies::Event::Serialize(event)}}}});
  EXPECT_EQ(many.Events->at(0).Id, 4);
}

TEST(MessageTable, ARecordCutShortFailsItsMessage) {
  wire::Bytes cut = G::LOB::Entiies::Event::Serialize({});
  // One missing byte is enough: the reader's error leaves through the message constructor, so no
  // half-filled message comes into being.
  cut.pop_back();
  EXPECT_THROW(G::LOB::LOB52_Response(wire::Table{{52, wire::Custom{16, cut}}}), wire::EndOfDataError);
}

TEST(MessageTable, KeysAreTheWireKeysWhateverTheirNames) {
  G::MSN::MSN1_Response money(wire::Table{{10, std::int64_t{500}}, {11, std::int64_t{20}}});
  EXPECT_EQ(money.CurrentRuby, 500);
  EXPECT_EQ(money.CurrentCoin, 20);
  G::LOB::LOB21_ReadChat_Request read;
  // Ids is a single 64-bit number under key 71, in spite of its plural name.
  read.Ids = 77;
  EXPECT_EQ(*read.ToDictionary().Find(71), wire::Value(std::int64_t{77}));
  wire::Table profile{
      {10, "fox"}, {11, std::int64_t{3}}, {13, std::int32_t{4}}, {26, "Gold"}, {30, std::uint8_t{2}}};
  // Both classes load the same table and are compared with each other, so a key changed in one
  // must change in the other.
  G::ACC::ProfileResponse card(profile);
  G::ACC::ACC0_Response older(profile);
  EXPECT_EQ(card.Nickname, older.Nickname);
  EXPECT_EQ(card.UserId, older.UserId);
  EXPECT_EQ(card.Rank, older.Rank);
  EXPECT_EQ(card.RankId, older.RankId);
}

TEST(MessageTable, DerivedResponsesCarryTheirBaseShape) {
  wire::Table table{{15, "127.0.0.1:5056"}, {11, std::int32_t{8}}, {14, std::uint8_t{2}}};
  G::SBI::SBI4_Matching_Response matched(table);
  EXPECT_EQ(matched.OpCode, 206);
  EXPECT_EQ(matched.CodeRun, "SBI4");
  EXPECT_EQ(matched.Address, "127.0.0.1:5056");
  EXPECT_EQ(matched.GameId, 8);
  EXPECT_EQ(matched.JoinMode, 2);
  EXPECT_EQ(G::SBI::SBI3_CreateRoomMaster_Response().OpCode, 208);
  // Key 11 is an int32 in this class and a text in SBI2_Response below. The text "8" is refused
  // here, not parsed into a number.
  EXPECT_THROW(G::SBI::SBI2_JoinRoomMaster_Response(wire::Table{{11, "8"}}), wire::WrongTypeError);
  EXPECT_EQ(G::SBI::SBI2_Response(wire::Table{{11, "8"}}).GameId, "8");
}

TEST(MessageTable, AnyValueAndSnapshotsTravel) {
  // Item takes a value of whatever type came under key 12, so it is compared as a wire::Value.
  G::GAM::GAM3_Push pick(wire::Table{{12, "sword"}, {13, std::int16_t{3}}});
  EXPECT_EQ(pick.Item, wire::Value("sword"));
  G::GAM::RaiseEvent relay;
  // Data starts out absent and has to be created before its Position can be set.
  relay.Data.emplace();
  relay.Data->Position = {1, 2, 3};
  G::GAM::RaiseEvent back(relay.ToDictionary());
  EXPECT_EQ(back.Data->Position, relay.Data->Position);
  G::GAM::GAM26_Push staged;
  EXPECT_EQ(staged.OpCode, 89);
  EXPECT_EQ(staged.CodeRun, "GAM26");
  EXPECT_FALSE(staged.Nickname);
}

}  // namespace
