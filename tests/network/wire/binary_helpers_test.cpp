/*
 * Checks the binary array helpers, the translated texts and the JSON writers against exact bytes
 * and strings. Values go through a ByteWriter and come back through a ByteReader in the same
 * order, since the reader is told each type by the caller. The text tests share one global
 * translator pointer, which has to be null again when a test ends.
 */
#include <gtest/gtest.h>

#include "network/wire/binary_reader_ex.h"
#include "network/wire/binary_writer_ex.h"
#include "network/wire/message_json_serializer.h"
#include "network/wire/translator.h"
#include "network/wire/wire_error.h"
#include "protocol/png/png_messages.h"
#include "support/expect_log.h"

namespace {

using GameProtocol::Protocol::BinaryReaderEx;
using GameProtocol::Protocol::BinaryWriterEx;
using GameProtocol::Protocol::MaybeArray;
using GameProtocol::Protocol::TransString;
using wire::Bytes;

TEST(BinaryHelpers, ArraysCarrySevenBitCounts) {
  wire::ByteWriter writer;
  BinaryWriterEx::WriteArray<std::int32_t>(writer, std::vector<std::int32_t>{1, 2});
  Bytes bytes = writer.Take();
  // The count 2 takes one byte, then each int32 takes four, low byte first.
  EXPECT_EQ(bytes, (Bytes{2, 1, 0, 0, 0, 2, 0, 0, 0}));
  wire::ByteReader reader(bytes);
  EXPECT_EQ(BinaryReaderEx::ReadArray<std::int32_t>(reader), (std::vector<std::int32_t>{1, 2}));

  wire::ByteWriter nested;
  // An absent inner array is written as the count 0, so it reads back as an empty array and the
  // difference between absent and empty is lost.
  BinaryWriterEx::WriteArray2<std::uint8_t>(nested, std::vector<MaybeArray<std::uint8_t>>{std::nullopt});
  Bytes two = nested.Take();
  EXPECT_EQ(two, (Bytes{1, 0}));
  wire::ByteReader back(two);
  EXPECT_EQ(BinaryReaderEx::ReadArray2<std::uint8_t>(back), std::vector<std::vector<std::uint8_t>>(1));
}

// The reads must repeat the order of the writes. A read that took too many or too few bytes would
// upset the ones after it or leave a remainder at the end.
TEST(BinaryHelpers, EveryTypeRoundTrips) {
  wire::ByteWriter writer;
  BinaryWriterEx::Write7BitEncodedInt(writer, 128);
  BinaryWriterEx::Write<char32_t>(writer, U'ệ');
  BinaryWriterEx::Write<double>(writer, -2.5);
  BinaryWriterEx::Write<std::uint64_t>(writer, ~0ULL);
  BinaryWriterEx::Write<GameProtocol::Protocol::BinaryDecimal>(writer, {1, 2, 3, 1 << 31});
  MaybeArray<std::string> inner = std::vector<std::string>{"a", "bc"};
  MaybeArray<MaybeArray<std::string>> middle = std::vector<MaybeArray<std::string>>{inner};
  BinaryWriterEx::WriteArray3<std::string>(writer, std::vector<MaybeArray<MaybeArray<std::string>>>{middle});
  Bytes bytes = writer.Take();
  // 128 needs two groups of seven bits: the low group is 0 with the continuation bit set, giving
  // 0x80, and the next group is 1.
  EXPECT_EQ(bytes[0], 0x80);
  EXPECT_EQ(bytes[1], 0x01);
  wire::ByteReader reader(bytes);
  EXPECT_EQ(BinaryReaderEx::Read7BitEncodedInt(reader), 128);
  EXPECT_EQ(BinaryReaderEx::Read<char32_t>(reader), U'ệ');
  EXPECT_EQ(BinaryReaderEx::Read<double>(reader), -2.5);
  EXPECT_EQ(BinaryReaderEx::Read<std::uint64_t>(reader), ~0ULL);
  EXPECT_EQ(BinaryReaderEx::Read<GameProtocol::Protocol::BinaryDecimal>(reader).flags, 1 << 31);
  auto strings = BinaryReaderEx::ReadArray3<std::string>(reader);
  ASSERT_EQ(strings.size(), 1u);
  EXPECT_EQ(strings[0][0], (std::vector<std::string>{"a", "bc"}));
  EXPECT_EQ(reader.remaining(), 0u);
  wire::ByteWriter negative;
  // A negative number is refused on writing instead of being spread over five bytes.
  EXPECT_THROW(BinaryWriterEx::Write7BitEncodedInt(negative, -1), std::invalid_argument);
}

TEST(BinaryHelpers, RefusesLongNumbersAndCountsTheBytesCannotHold) {
  // In order: a number of six groups; five groups whose last, 0x1F, would need 33 bits; a count of
  // 16 with only four bytes left, enough for one int32; and 0xFFFFFFFF, which is -1 as a signed
  // count. All four end in the same error type.
  for (const Bytes& bad : {Bytes{0x80, 0x80, 0x80, 0x80, 0x80, 0x01}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x1F},
                           Bytes{0x10, 1, 0, 0, 0}, Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}) {
    wire::ByteReader reader(bad);
    EXPECT_THROW(BinaryReaderEx::ReadArray<std::int32_t>(reader), wire::EndOfDataError);
  }
}

// Knows a single text in a single language and answers everything else with an empty string.
struct Shouting : GameProtocol::Protocol::ITranslator {
  std::string Loc(const std::string& source, const std::string& language) override {
    return source == "HELLO" && language == "en" ? "Hello {0}, you have {1}" : "";
  }
};

TEST(TransString, TranslatesWithOrWithoutATranslator) {
  auto gift = std::make_shared<const TransString>("GIFT");
  TransString text("HELLO", {std::string("Zido"), gift});
  EXPECT_EQ(TransString().Translate("en"), "");
  EXPECT_EQ(text.Translate(""), "HELLO") << "no language: the format as it stands";
  EXPECT_EQ(text.Translate("en"), "HELLO") << "no translator: the format, and no failure";
  TransString placed("{0} + {1}", {std::int64_t{2}, std::string("x")});
  // Without a translator the arguments are still put into their places.
  EXPECT_EQ(placed.Translate("vn"), "2 + x");
  Shouting translator;
  GameProtocol::Protocol::ITranslator::Translator = &translator;
  // The translator has no answer for GIFT, and its empty string makes the nested text fall back to
  // its own format.
  EXPECT_EQ(text.Translate("en"), "Hello Zido, you have GIFT");
  // The global pointer refers to a local object, so it must be cleared before that object goes out
  // of scope and before the next check, which expects no translator.
  GameProtocol::Protocol::ITranslator::Translator = nullptr;
  testing_support::ExpectLoggedErrors errors(1);
  // Place 3 does not exist with one argument. The format comes back unchanged and the failure
  // shows only in the log.
  EXPECT_EQ(TransString("{3}", {std::int64_t{1}}).Translate("en"), "{3}");
}

// A positive width pads on the left and a negative one on the right, so 42 in width 5 gets three
// spaces before or after it. D4 fills with zeros, X gives 42 as 2A, and doubled braces stand for
// one literal brace.
TEST(TransString, TakesCompositePlacesWithAlignmentAndCommonFormats) {
  const struct {
    const char* format;
    const char* shown;
  } cases[] = {
      {"[{0,5}]", "[   42]"}, {"[{0,-5}]", "[42   ]"}, {"{0:D4}", "0042"},
      {"{1:F1}", "2.5"},      {"{0:X}", "2A"},         {"{{{0}}}", "{42}"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TransString(c.format, {std::int64_t{42}, 2.5}).Translate("en"), c.shown) << c.format;
  // One error for each of the two lines below: a format that is not supported and a width that is
  // no number. Both texts come back as written.
  testing_support::ExpectLoggedErrors errors(2);
  EXPECT_EQ(TransString("{0:N0}", {std::int64_t{1}}).Translate("en"), "{0:N0}");
  EXPECT_EQ(TransString("{0,x}", {std::int64_t{1}}).Translate("en"), "{0,x}");
}

TEST(JsonSerializers, WriteMessagesByPropertyNameAndTextsTranslated) {
  GameProtocol::PNG::PNG0_Request ping;
  ping.TimePing = 42;
  // Only TimePing was set by the test; the other values come from the message class itself.
  EXPECT_EQ(GameProtocol::Protocol::MesssageJsonSerializer::WriteJson(ping),
            R"({"Flag":0,"OpCode":249,"SenderId":0,"CodeRun":"PNG0","TimePing":42})");
  EXPECT_EQ(GameProtocol::Protocol::TransStringJsonSerializer::WriteJson(TransString("a \"b\""), "en"),
            R"("a \"b\"")");
  EXPECT_TRUE(GameProtocol::Protocol::MesssageJsonSerializer::CanConvert<GameProtocol::PNG::PNG0_Request>());
  // The base class itself is refused, while a message derived from it is accepted.
  EXPECT_FALSE(
      GameProtocol::Protocol::MesssageJsonSerializer::CanConvert<GameProtocol::Protocol::MessageBase>());
  // This serializer only writes, so even a well-formed empty object is refused.
  EXPECT_THROW(GameProtocol::Protocol::MesssageJsonSerializer::ReadJson("{}"), std::logic_error);
}

}  // namespace
