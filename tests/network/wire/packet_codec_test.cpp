/*
 * Sends requests, responses and events through PacketCodec and back, compares selected packets
 * byte for byte, and feeds it damaged ones. EveryKind supplies one table with a value of each
 * kind, used both for the round trips and for cutting a packet at each length. A bad packet must
 * be refused whole with a WireError, and nesting is limited in both directions. The last test
 * covers the keys of a Dictionary, which are told apart by type as well as by value.
 */
#include "network/wire/packet_codec.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "network/wire/custom_type_registry.h"
#include "network/wire/dictionary.h"
#include "network/wire/protocols.h"
#include "network/wire/vector.h"
#include "network/wire/wire_error.h"
#include "protocol/common/catalogue.h"

namespace {

using wire::Bytes;
using wire::PacketCodec;
using wire::Value;

// Built once on first use and kept until the program ends, so it outlives the codecs that the
// tests make from it.
const wire::CustomTypeRegistry& Registry() {
  static const wire::CustomTypeRegistry registry = [] {
    wire::CustomTypeRegistry made;
    protocol::RegisterCustomObjects(made);
    return made;
  }();
  return registry;
}

// Custom type code 0 with a body of twelve bytes, three floats.
wire::Custom SomeVector() {
  return {0, GameServer::Common::Protocols::SerializeVector(TarvicHive::Model::Vector(1, 2, 3))};
}

// A table with every kind of value, nested ones included.
wire::Table EveryKind() {
  auto nested = std::make_shared<const wire::Table>(wire::Table{{1, Value(std::uint8_t{2})}});
  // The byte 255 and the int32 255 are two separate keys, so the round trip would fail if the
  // codec dropped a key's type.
  auto properties = std::make_shared<const wire::Dictionary>(wire::Dictionary{
      {Value(std::uint8_t{255}), Value(std::uint8_t{4})},
      {Value(std::int32_t{255}), Value("not the same key")},
      {Value("score"), Value(std::int64_t{-9})},
  });
  auto list =
      std::make_shared<const std::vector<Value>>(std::vector<Value>{Value(), Value(true), Value(1.5F)});
  // Null, the empty text and the empty array stand side by side because each has to come back as
  // itself. The int64 is 2^40, which would not survive being cut to 32 bits.
  return wire::Table{
      {0, Value()},
      {1, Value(std::uint8_t{200})},
      {2, Value(true)},
      {3, Value(std::int16_t{-2})},
      {4, Value(std::int32_t{-70000})},
      {5, Value(std::int64_t{1} << 40)},
      {6, Value(-0.25F)},
      {7, Value("Xin chào")},
      {8, Value(std::string())},
      {9, Value(std::vector<std::int16_t>{1, -1})},
      {10, Value(std::vector<std::int32_t>{})},
      {11, Value(std::vector<std::string>{"a", ""})},
      {12, Value(SomeVector())},
      {13, Value(wire::CustomArray{0, {SomeVector().body, SomeVector().body}})},
      {14, Value(nested)},
      {15, Value(properties)},
      {16, Value(list)},
  };
}

TEST(PacketCodec, EveryValueTravelsWithItsOwnType) {
  PacketCodec codec(Registry());
  wire::OperationRequest request{226, EveryKind()};
  EXPECT_EQ(codec.DecodeRequest(codec.Encode(request)), request);
  wire::OperationResponse response{215, -3, "why", EveryKind()};
  EXPECT_EQ(codec.DecodeResponse(codec.Encode(response)), response);
  // A missing debug message must come back as missing, not as an empty text.
  wire::OperationResponse silent{249, 0, std::nullopt, {}};
  EXPECT_EQ(codec.DecodeResponse(codec.Encode(silent)), silent);
  wire::EventData event{253, EveryKind()};
  EXPECT_EQ(codec.DecodeEvent(codec.Encode(event)), event);
}

TEST(PacketCodec, WritesTheDocumentedBytes) {
  PacketCodec codec(Registry());
  wire::OperationRequest ping{249, {{5, Value("PNG0")}, {2, Value(std::int32_t{258})}}};
  // The opcode, then a two-byte count of 2, then each entry as key, value type and value. Type 7
  // is text with a four-byte length and type 4 an int32, where 258 becomes 0, 0, 1, 2. All numbers
  // are big-endian, and key 5 stays ahead of key 2 as it was given.
  EXPECT_EQ(codec.Encode(ping), (Bytes{249, 0, 2, 5, 7, 0, 0, 0, 4, 'P', 'N', 'G', '0', 2, 4, 0, 0, 1, 2}));
  wire::OperationResponse answer{249, 1, std::nullopt, {{3, Value(std::int16_t{-1})}}};
  // After the opcode come the return code 1 in two bytes and a single 0, the null type, for the
  // missing debug message. The table follows.
  EXPECT_EQ(codec.Encode(answer), (Bytes{249, 0, 1, 0, 0, 1, 3, 3, 0xFF, 0xFF}));
  EXPECT_EQ(codec.EncodeValue(Value(1.0F)), (Bytes{6, 0x3F, 0x80, 0, 0}));
}

// The first byte is the opcode. Each pass opens a table with one entry, key 20, whose value is the
// next table, and the final two zeros are the empty innermost one. Nested(1) is 1, 0, 0.
Bytes Nested(int depth) {
  // A table holding a table ... `depth` tables in all, the outermost included.
  Bytes bytes{1};
  for (int i = 1; i < depth; ++i) bytes.insert(bytes.end(), {0, 1, 20, PacketCodec::kTable});
  bytes.insert(bytes.end(), {0, 0});
  return bytes;
}

struct Refusal {
  const char* name;
  Bytes bytes;
};

TEST(PacketCodec, RefusesWhatItCannotDecodeWhole) {
  PacketCodec codec(Registry());
  // Each case begins with the opcode 1 and has one thing wrong. The count 0x8000 is -32768 as a
  // signed 16-bit number, and 0x7FFF promises 32767 entries where two bytes remain. The int32
  // array claims 0x10000000 elements, or 2^30 bytes, with four bytes present. The custom body has
  // two bytes where type 0 needs twelve.
  std::vector<Refusal> refusals{
      {"a negative table count", {1, 0x80, 0}},
      {"a count the bytes cannot hold", {1, 0x7F, 0xFF, 1, 0}},
      {"an unknown value type", {1, 0, 1, 10, 99}},
      {"a bool that is neither 0 nor 1", {1, 0, 1, 10, PacketCodec::kBool, 2}},
      {"a key twice", {1, 0, 2, 10, 0, 10, 0}},
      {"a text longer than the bytes", {1, 0, 1, 10, PacketCodec::kText, 0, 0, 0, 9, 'a'}},
      {"an array count over the bytes", {1, 0, 1, 10, PacketCodec::kInt32Array, 0x10, 0, 0, 0, 1, 2, 3, 4}},
      {"a negative array count", {1, 0, 1, 10, PacketCodec::kInt16Array, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"an unregistered custom type", {1, 0, 1, 10, PacketCodec::kCustom, 250, 0, 0, 0, 0}},
      {"a custom body that is too short", {1, 0, 1, 10, PacketCodec::kCustom, 0, 0, 0, 0, 2, 1, 2}},
      {"a dictionary key that is a float",
       {1, 0, 1, 10, PacketCodec::kDictionary, 0, 0, 0, 1, 6, 0, 0, 0, 0, 0}},
      {"bytes after the end", {1, 0, 0, 7}},
      {"nesting too deep", Nested(PacketCodec::kMaximumDepth + 1)},
  };
  for (const Refusal& refusal : refusals) {
    EXPECT_THROW(codec.DecodeRequest(refusal.bytes), wire::WireError) << refusal.name;
  }
  // Exactly the maximum depth is still accepted, which fixes the limit on both sides.
  EXPECT_NO_THROW(codec.DecodeRequest(Nested(PacketCodec::kMaximumDepth)));
  Bytes oversized(PacketCodec::kMaximumBytes + 1, 0);
  EXPECT_THROW(codec.DecodeEvent(oversized), wire::WireError);
  // The packet is well formed apart from the type: return code 0, the int32 1 where the debug
  // message belongs, and an empty table.
  EXPECT_THROW(codec.DecodeResponse(Bytes{1, 0, 0, PacketCodec::kInt32, 0, 0, 0, 1, 0, 0}),
               wire::WrongTypeError)
      << "a debug message that is no text";
}

// The lengths run from zero to one byte short of the whole, so the cuts fall inside the header,
// the counts and each kind of value.
TEST(PacketCodec, EveryCutOfAGoodPacketIsRefused) {
  PacketCodec codec(Registry());
  Bytes whole = codec.Encode(wire::EventData{93, EveryKind()});
  for (std::size_t length = 0; length < whole.size(); ++length) {
    EXPECT_THROW(codec.DecodeEvent(wire::ByteView(whole.data(), length)), wire::WireError) << length;
  }
}

TEST(PacketCodec, RefusesToEncodeNestingTooDeep) {
  PacketCodec codec(Registry());
  wire::Table table;
  // The innermost table is empty and each pass wraps a copy of the last one, so the result has one
  // table more than the maximum depth.
  for (int i = 0; i < PacketCodec::kMaximumDepth; ++i) {
    table = wire::Table{{1, Value(std::make_shared<const wire::Table>(table))}};
  }
  EXPECT_THROW(codec.Encode(wire::EventData{1, table}), wire::WireError);
}

TEST(Dictionary, KeysOfDifferentTypesDifferAndOnlyThreeTypesAreKeys) {
  wire::Dictionary dictionary;
  dictionary.Set(std::uint8_t{1}, "byte");
  dictionary.Set(std::int32_t{1}, "int32");
  dictionary.Set("1", "text");
  // The same key with the same type replaces the value, so the size stays at three.
  dictionary.Set(std::uint8_t{1}, "byte again");
  EXPECT_EQ(dictionary.size(), 3u);
  EXPECT_EQ(*dictionary.Find(std::uint8_t{1}), Value("byte again"));
  // Looking up a key of a type that cannot be a key just finds nothing, whereas setting one
  // throws.
  EXPECT_EQ(dictionary.Find(std::int16_t{1}), nullptr);
  EXPECT_THROW(dictionary.Set(1.0F, "x"), wire::WireError);
}

}  // namespace
