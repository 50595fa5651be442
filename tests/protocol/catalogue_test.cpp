// Generic checks over every message and record of the catalogue.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "network/wire/custom_type_registry.h"
#include "network/wire/message_base.h"
#include "network/wire/wire_error.h"
#include "protocol/common/catalogue.h"
#include "protocol/sample_values.h"

namespace {

using GameProtocol::Protocol::MessageBase;

// The totals are written out on purpose as fixed numbers: adding or removing a message or record
// class has to be followed by a change here. Full names must be unique across the catalogue, but
// keys only within one message.
TEST(Catalogue, HoldsEveryClassOfTheProtocol) {
  std::map<wire::MessageKind, int> kinds;
  std::set<std::string> names;
  for (const wire::MessageInfo* message : protocol::AllMessages()) {
    ++kinds[message->kind];
    EXPECT_TRUE(names.insert(message->full_name).second) << message->full_name;
    std::set<std::uint8_t> keys;
    for (const wire::FieldInfo& field : message->fields) {
      EXPECT_TRUE(keys.insert(field.key).second) << message->full_name << " repeats key " << int(field.key);
    }
  }
  EXPECT_EQ(kinds[wire::MessageKind::Request], 153);
  EXPECT_EQ(kinds[wire::MessageKind::Response], 154);
  EXPECT_EQ(kinds[wire::MessageKind::Push], 32);

  std::set<std::string> run_codes;
  std::set<std::uint8_t> opcodes;
  for (const wire::MessageInfo* message : protocol::AllMessages()) {
    run_codes.insert(std::string(message->run_code));
    opcodes.insert(message->opcode);
  }
  // The 339 messages share 164 run codes, since a request and its response can carry the same one.
  // There are fewer opcodes than run codes, so an opcode alone does not identify a message.
  EXPECT_EQ(run_codes.size(), 164U);
  EXPECT_EQ(opcodes.size(), 160U);
  EXPECT_EQ(protocol::AllRecords().size(), 66U + 3U);  // the catalogue's and the match's
}

// The second registration must add nothing, so 70 entries remain and their 70 codes are all
// different. The first entry is checked by name because the registry keeps the order of
// registration.
TEST(Catalogue, RegistersSeventyCustomTypesOnceEach) {
  wire::CustomTypeRegistry registry;
  protocol::RegisterCustomObjects(registry);
  protocol::RegisterCustomObjects(registry);
  ASSERT_EQ(registry.entries().size(), 70U);
  std::set<std::uint8_t> codes;
  for (const auto& entry : registry.entries()) codes.insert(entry.code);
  EXPECT_EQ(codes.size(), 70U);
  EXPECT_EQ(registry.entries().front().type_name, "GameProtocol.SBI.Game");
  EXPECT_EQ(registry.Find(33)->type_name, "Ravok.Controller.CharactersRequest");
  EXPECT_EQ(registry.Find(97), nullptr);  // the display-line winner record never travels
  // The codes 40 to 44 are a gap in the numbering and must stay unregistered.
  for (std::uint8_t unnamed = 40; unnamed <= 44; ++unnamed) EXPECT_EQ(registry.Find(unnamed), nullptr);
}

// Reencode reads a record from bytes and writes it again, so equal bytes show that no field was
// lost or reordered. Eight samples are taken of each record to vary the contents.
TEST(Catalogue, EveryRecordSurvivesItsBytes) {
  protocol_testing::Sampler sampler(7);
  for (const wire::RecordInfo* record : protocol::AllRecords()) {
    for (int round = 0; round < 8; ++round) {
      wire::Bytes bytes = sampler.RecordBytes(*record);
      ASSERT_EQ(record->reencode(bytes), bytes) << record->full_name;
      wire::Bytes longer = bytes;
      longer.push_back(0xAB);  // trailing bytes are ignored
      ASSERT_EQ(record->reencode(longer), bytes) << record->full_name;
    }
  }
}

// Every proper prefix is tried, the empty one included, so no field may quietly take a default
// when its bytes are missing.
TEST(Catalogue, EveryRecordCutShortFailsWithEndOfData) {
  protocol_testing::Sampler sampler(11);
  for (const wire::RecordInfo* record : protocol::AllRecords()) {
    wire::Bytes bytes = sampler.RecordBytes(*record);
    for (std::size_t length = 0; length < bytes.size(); ++length) {
      wire::ByteView cut(bytes.data(), length);
      EXPECT_THROW(record->reencode(cut), wire::EndOfDataError) << record->full_name << " cut at " << length;
    }
  }
}

// A table goes in through from_table and comes out through ToDictionary. It should match except
// for the entries that the class dictates.
TEST(Catalogue, EveryMessageSurvivesItsTable) {
  protocol_testing::Sampler sampler(3);
  for (const wire::MessageInfo* message : protocol::AllMessages()) {
    wire::Table table = sampler.MessageTable(*message);
    std::unique_ptr<MessageBase> built = message->from_table(table);
    // The class's own opcode, run code and kind win over what the table said.
    wire::Table expected = table;
    expected.Set(1, message->opcode);
    expected.Set(5, std::string(message->run_code));
    // Key 0 is forced to 0 for a response and 1 for a push; for a request it stays as the sampled
    // table had it.
    if (message->kind == wire::MessageKind::Response) expected.Set(0, std::uint8_t{0});
    if (message->kind == wire::MessageKind::Push) expected.Set(0, std::uint8_t{1});
    EXPECT_EQ(built->ToDictionary(), expected) << message->full_name;
    // Compares addresses: a built message must point to the very catalogue entry that made it.
    EXPECT_EQ(&built->Info(), message);
    for (const wire::FieldInfo& field : message->fields) EXPECT_TRUE(built->Came(field.key));
  }
}

// Fields still at their defaults are written too, so the table has as many entries as the message
// has fields.
TEST(Catalogue, AFreshMessageWritesEveryKey) {
  for (const wire::MessageInfo* message : protocol::AllMessages()) {
    wire::Table table = message->make()->ToDictionary();
    EXPECT_EQ(table.size(), message->fields.size()) << message->full_name;
    EXPECT_EQ(*table.Find(1), wire::Value(message->opcode));
    EXPECT_EQ(*table.Find(5), wire::Value(std::string(message->run_code)));
  }
}

TEST(Catalogue, AValueOfAnotherTypeFailsTheMessage) {
  protocol_testing::Sampler sampler(5);
  for (const wire::MessageInfo* message : protocol::AllMessages()) {
    for (const wire::FieldInfo& field : message->fields) {
      // A field of this kind takes a value of any type, so there is no wrong one to try.
      if (field.kind == wire::FieldKind::Any) continue;
      // The table holds just this one field, so the error can only come from its type and not from
      // a neighbour.
      wire::Table table;
      table.Set(field.key, sampler.WrongValue(field));
      EXPECT_THROW(message->from_table(table), wire::WrongTypeError)
          << message->full_name << "." << field.name;
    }
  }
}

// A null value and a missing key must both give the same message as a fresh one.
TEST(Catalogue, MissingAndNullKeysLeaveTheDefaults) {
  for (const wire::MessageInfo* message : protocol::AllMessages()) {
    wire::Table nulls;
    for (const wire::FieldInfo& field : message->fields) nulls.Set(field.key, wire::Value());
    std::unique_ptr<MessageBase> from_nulls = message->from_table(nulls);
    std::unique_ptr<MessageBase> from_nothing = message->from_table(wire::Table{});
    EXPECT_EQ(from_nulls->ToDictionary(), message->make()->ToDictionary()) << message->full_name;
    EXPECT_EQ(from_nothing->ToDictionary(), message->make()->ToDictionary()) << message->full_name;
    // Came reports false for a key that was present but null, so it cannot tell null from absent.
    EXPECT_FALSE(from_nulls->Came(1));
  }
}

}  // namespace
