/*
 * Turns message tables into one line of log text and checks the names, the formatting, the failure
 * texts and the masking of secrets. The fixture fills a vocabulary of key names and a registry of
 * record types, and Dump passes both to DictToString2 along with the table. The run code under key
 * 5 decides which family's names apply, so a table without it cannot be printed. Problems come
 * back as text in place of the dump, and secret values are replaced by stars while their key names
 * stay.
 */
#include <gtest/gtest.h>

#include "network/wire/custom_type_registry.h"
#include "network/wire/packet.h"
#include "network/wire/packet_vocabulary.h"
#include "network/wire/table.h"
#include "protocol/ath/ath_messages.h"
#include "protocol/common/catalogue.h"
#include "protocol/sbi/sbi_records.h"

namespace {

// GoogleTest builds a new fixture for each test, so the registrations run anew and no test sees
// another's state.
class PacketDump : public ::testing::Test {
 protected:
  PacketDump() {
    protocol::RegisterPacketVocabulary(vocabulary_);
    protocol::RegisterCustomObjects(custom_types_);
  }
  std::string Dump(const wire::Table& table) {
    return Network::Packet::DictToString2(table, vocabulary_, custom_types_);
  }

  wire::PacketVocabulary vocabulary_;
  wire::CustomTypeRegistry custom_types_;
};

TEST_F(PacketDump, NamesBaseAndFamilyKeys) {
  wire::Table table{{0, std::uint8_t{0}}, {1, std::uint8_t{71}}, {2, std::int32_t{17}}, {3, std::int16_t{0}},
                    {4, wire::Value()},   {5, "SEA1"},           {11, std::int32_t{3}}};
  EXPECT_EQ(Dump(table),
            "{Flag: 0, OpCode: 71, SenderId: 17, ErrorCode: 0, ErrorMsg: null, CodeRun: \"SEA1\", Num: 3}");
  // Key 10 has a name in the PNG family. Keys 8 and 99 have none and are printed as bare numbers,
  // with their values still formatted.
  EXPECT_EQ(Dump(wire::Table{{5, "PNG0"}, {8, true}, {10, std::int32_t{5}}, {99, 1.5F}}),
            "{CodeRun: \"PNG0\", 8: True, TimePing: 5, 99: 1.5}");
}

TEST_F(PacketDump, PrintsArraysAndRecords) {
  GameProtocol::SBI::Game game;
  game.RoomId = 7;
  game.RoomName = "abc";
  // Key 20 has no name in this family, but its records print in full: the type code 31 finds the
  // formatter, not the key.
  wire::Table table{{5, "ANN10"},
                    {13, std::vector<std::string>{"a", "b"}},
                    {16, std::vector<std::int32_t>{1, 2, 3}},
                    {20, wire::CustomArray{31, {GameProtocol::SBI::Game::Serialize(game)}}},
                    {21, std::vector<std::int32_t>{}}};
  EXPECT_EQ(
      Dump(table),
      "{CodeRun: \"ANN10\", Message: [\"a\", \"b\"], Ruby: [1, 2, 3], "
      "20: [{RoomId: 7,RoomName: \"abc\",IsPassword: False,Mode: 0,Blind: 0,TotalPlayer: 0,MaxPlayer: 0}], "
      "21: []}");
}

TEST_F(PacketDump, FailsSoftly) {
  EXPECT_EQ(Dump(wire::Table{}), "Log Packet  Fail: the table has no run code (key 5)");
  // Base keys need no family names, so this table prints although EVT has none. The next one adds
  // key 10 and fails.
  EXPECT_EQ(Dump(wire::Table{{5, "EVT0"}}), "{CodeRun: \"EVT0\"}");
  EXPECT_EQ(Dump(wire::Table{{5, "EVT0"}, {10, std::int32_t{1}}}),
            "Log Packet EVT0 Fail: no key names for the family EVT");
  EXPECT_EQ(Dump(wire::Table{{5, "AB"}}), "Log Packet AB Fail: run code \"AB\" is shorter than 3");
}

TEST_F(PacketDump, MasksPasswordsTokensAndSessions) {
  GameProtocol::ATH::ATH0_Request login;
  login.Username = "fox";
  login.Password = "hunter2";
  login.Token = "t0ken";
  login.Session = "s3ssion";
  std::string text = Dump(login.ToDictionary());
  EXPECT_NE(text.find("Username: \"fox\""), std::string::npos) << text;
  EXPECT_NE(text.find("Password: ***"), std::string::npos) << text;
  // The raw values are searched for in the whole line, so a secret leaking under some other key is
  // caught too.
  for (const char* secret : {"hunter2", "t0ken", "s3ssion"})
    EXPECT_EQ(text.find(secret), std::string::npos) << text;
  GameProtocol::ATH::ATH5_TryUser_Response quick;
  quick.Password = "guest-pass";
  EXPECT_EQ(Dump(quick.ToDictionary()).find("guest-pass"), std::string::npos);
}

TEST_F(PacketDump, MasksEverySecretKeyOfEverySignInMessage) {
  struct Secret {
    const char* run_code;
    std::uint8_t key;
  };
  const Secret secrets[] = {{"ATH0", 11}, {"ATH0", 221}, {"ATH0", 15}, {"ATH0", 16},
                            {"ATH1", 11}, {"ATH4", 16},  {"ATH4", 11}, {"ATH5", 11},
                            {"ATH8", 11}, {"ATH8", 44},  {"ATH8", 47}, {"ACC22", 48}};
  for (const Secret& secret : secrets) {
    // Each table holds just the run code and one secret, so a failure points at a single key.
    std::string text = Dump(wire::Table{{5, secret.run_code}, {secret.key, "do-not-log"}});
    EXPECT_EQ(text.find("do-not-log"), std::string::npos)
        << secret.run_code << " key " << int{secret.key} << ": " << text;
    // The mask must be there as well. Without this check, a dump that ended in a failure text
    // would pass for a masked one.
    EXPECT_NE(text.find("***"), std::string::npos) << text;
  }
}

TEST(PacketFlags, AreTheThreeKinds) {
  EXPECT_EQ(Network::Packet::FLAG_ACTIVE, 0);
  EXPECT_EQ(Network::Packet::FLAG_PASSIVE, 1);
  EXPECT_EQ(Network::Packet::FLAG_PING, 2);
}

}  // namespace
