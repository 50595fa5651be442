/*
 * Checks ByteWriter and ByteReader at the edges of their formats: length prefixes in groups of
 * seven bits, fixed-width numbers, invalid UTF-8, and counts larger than the data. Values have to
 * be read in the order they were written. Running out of bytes and an impossible length both
 * surface as EndOfDataError, so a caller needs to handle one type.
 */
#include <gtest/gtest.h>

#include "network/wire/byte_reader.h"
#include "network/wire/byte_writer.h"

namespace {

// The result holds the length prefix as well as the text, so 127 characters give 128 bytes, while
// 128 characters need a two-byte prefix and give 130.
wire::Bytes TextBytes(std::size_t length) {
  wire::ByteWriter writer;
  writer.WriteText(std::string(length, 'x'));
  return writer.Take();
}

TEST(ByteWriter, TextLengthTakesSevenBitGroups) {
  EXPECT_EQ(TextBytes(0), wire::Bytes{0});
  EXPECT_EQ(TextBytes(127).size(), 128U);
  EXPECT_EQ(TextBytes(127)[0], 0x7F);
  wire::Bytes longer = TextBytes(128);
  ASSERT_EQ(longer.size(), 130U);
  EXPECT_EQ(longer[0], 0x80);
  EXPECT_EQ(longer[1], 0x01);
}

TEST(ByteReader, ReadsWhatTheWriterWrote) {
  wire::ByteWriter writer;
  writer.WriteInt16(-2);
  writer.WriteInt64(1234567890123);
  writer.WriteText(std::string(300, 'q'));
  writer.WriteBool(true);
  wire::Bytes bytes = writer.Take();
  wire::ByteReader reader(bytes);
  EXPECT_EQ(reader.ReadInt16(), -2);
  EXPECT_EQ(reader.ReadInt64(), 1234567890123);
  EXPECT_EQ(reader.ReadText(), std::string(300, 'q'));
  EXPECT_TRUE(reader.ReadBool());
  EXPECT_THROW(reader.ReadByte(), wire::EndOfDataError);
}

// This reader is more lenient than PacketCodec, which refuses a bool byte of 2.
TEST(ByteReader, AnyNonZeroByteIsTrue) {
  wire::Bytes bytes{7};
  EXPECT_TRUE(wire::ByteReader(bytes).ReadBool());
}

// Four bytes must not be able to ask for gigabytes.
TEST(ByteReader, ChecksACountAgainstTheBytesLeftBeforeAllocating) {
  // The argument of ReadCount is the size of one element in bytes. Here the count is 0x7FFFFFFF
  // with four bytes left.
  wire::Bytes huge{0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3, 4};
  EXPECT_THROW(wire::ByteReader(huge).ReadCount(4), wire::EndOfDataError);
  // Two elements of four bytes need eight, and seven are left; the next case has exactly eight and
  // passes.
  wire::Bytes two{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0};
  EXPECT_THROW(wire::ByteReader(two).ReadCount(4), wire::EndOfDataError);
  wire::Bytes fits{2, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0};
  EXPECT_EQ(wire::ByteReader(fits).ReadCount(4), 2U);
  // This count is -1, which is refused even with elements of one byte.
  wire::Bytes negative{0xFF, 0xFF, 0xFF, 0xFF};
  EXPECT_THROW(wire::ByteReader(negative).ReadCount(1), wire::EndOfDataError);
}

TEST(ByteReader, RefusesBadTextLengths) {
  const wire::Bytes cases[] = {
      {0x80, 0x80, 0x80, 0x80, 0x80, 0x01},  // six groups
      {0xFF, 0xFF, 0xFF, 0xFF, 0x0F},        // 2^32-1
      {0x80, 0x80, 0x80, 0x80, 0x08},        // 2^31
      {0x03, 'a', 'b'},                      // cut short
      {0x80},                                // length cut short
  };
  for (const wire::Bytes& bytes : cases)
    EXPECT_THROW(wire::ByteReader(bytes).ReadText(), wire::EndOfDataError);
}

TEST(ByteReader, ReplacesEachInvalidSequenceWithOneReplacementCharacter) {
  wire::Bytes bytes{5, 'a', 0xC3, 'b', 0xE1, 0xBA};  // a lead cut off by 'b'; a sequence cut off by the end
  // The lead 0xE1 and its continuation 0xBA form one cut sequence, so they give one replacement,
  // not two. The literal is split before the b because a hex escape would otherwise take that
  // letter as another digit.
  EXPECT_EQ(wire::ByteReader(bytes).ReadText(),
            "a\xEF\xBF\xBD"
            "b\xEF\xBF\xBD");
  wire::Bytes strays{3, 0x80, 0xBF, 'x'};  // continuation bytes without a lead: one each
  EXPECT_EQ(wire::ByteReader(strays).ReadText(), "\xEF\xBF\xBD\xEF\xBF\xBDx");
  wire::Bytes valid{3, 0xE1, 0xBA, 0xBF};
  EXPECT_EQ(wire::ByteReader(valid).ReadText(), "\xE1\xBA\xBF");
}

// The block claims 100 bytes and two are left: it gets those two and the outer reader ends up
// empty. A negative length, here -2, is an error and is not shortened in this way.
TEST(ByteReader, ABlockLongerThanTheBytesLeftTakesWhatRemains) {
  wire::Bytes bytes{100, 0, 0, 0, 1, 2};
  wire::ByteReader reader(bytes);
  wire::ByteReader block = reader.ReadBlock();
  EXPECT_EQ(block.remaining(), 2U);
  EXPECT_EQ(reader.remaining(), 0U);
  wire::Bytes negative{0xFE, 0xFF, 0xFF, 0xFF};
  EXPECT_THROW(wire::ByteReader(negative).ReadBlock(), wire::EndOfDataError);
}

}  // namespace
