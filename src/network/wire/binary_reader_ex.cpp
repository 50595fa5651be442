/*
 * Turns typed values into bytes and back for BinaryReaderEx and BinaryWriterEx, whose definitions
 * both live here so that the two directions can be compared side by side. Each typed Read or Write
 * passes to a small helper or straight to the byte reader or writer, which alone holds the
 * position. The array templates in the headers call these for every element, after a count has
 * gone through the seven-bit functions. Changing one direction alone breaks reading what the other
 * wrote.
 */
#include "network/wire/binary_reader_ex.h"

#include <fmt/format.h>

#include <bit>
#include <cstring>
#include <stdexcept>

#include "network/wire/binary_writer_ex.h"
#include "network/wire/wire_error.h"

namespace GameProtocol::Protocol {
namespace {

// Five groups of seven bits give 35, the fewest that cover a 32-bit number.
constexpr int kMostGroups = 5;

// Builds the number by shifts in an unsigned integer of the same width, then reinterprets the bits
// as T. A float goes through uint32 and a double through uint64, since shifts and ors do not work
// on floating types, and no sign bit is spread while the bytes are joined.
template <class T>
T ReadLittle(wire::ByteReader& reader) {
  std::make_unsigned_t<std::conditional_t<std::is_floating_point_v<T>,
                                          std::conditional_t<sizeof(T) == 4, std::int32_t, std::int64_t>, T>>
      bits = 0;
  // The first byte is the lowest: 2C 01 read as an int16 gives 0x2C + 0x100 = 300.
  for (std::size_t i = 0; i < sizeof(T); ++i)
    bits |= static_cast<decltype(bits)>(reader.ReadByte()) << (8 * i);
  return std::bit_cast<T>(bits);
}

// Copies the value's memory as it lies, which is the wire order only on a little-endian machine;
// ByteWriter asserts that at compile time.
template <class T>
void WriteLittle(wire::ByteWriter& writer, T value) {
  std::uint8_t bytes[sizeof(T)];
  std::memcpy(bytes, &value, sizeof(T));
  writer.WriteRaw(bytes);
}

// Encodes one character in one to four bytes: the lead byte's high bits tell the length, and each
// later byte carries six bits under the mark 0x80. U+20AC becomes E2 82 AC.
void WriteUtf8(wire::ByteWriter& writer, char32_t c) {
  std::string text;
  if (c < 0x80) {
    text += static_cast<char>(c);
  } else if (c < 0x800) {
    text += static_cast<char>(0xC0 | (c >> 6));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    text += static_cast<char>(0xE0 | (c >> 12));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (c >> 18));
    text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (c & 0x3F));
  }
  writer.WriteRaw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Reads one character of one to four bytes. Unlike ReadText, which puts in a replacement
// character, a bad lead or continuation byte throws WireError; data that ends inside the character
// throws the reader's EndOfDataError.
char32_t ReadUtf8(wire::ByteReader& reader) {
  std::uint8_t first = reader.ReadByte();
  // The tests run from the highest lead down, so the order matters. What falls through to -1 is
  // 0x80 to 0xBF, the continuation bytes.
  int more = first < 0x80 ? 0 : first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (more < 0) throw wire::WireError(fmt::format("a character cannot start with byte {:#x}", first));
  // The mask shrinks as the length grows: 0x1F, 0x0F and 0x07 for one, two and three more bytes.
  // For E2 82 AC, E2 leaves 2, then 2 << 6 | 2 is 0x82, and 0x82 << 6 | 0x2C is 0x20AC.
  char32_t c = more == 0 ? first : first & (0x3F >> more);
  for (int i = 0; i < more; ++i) {
    std::uint8_t next = reader.ReadByte();
    if ((next & 0xC0) != 0x80) throw wire::WireError("a character's bytes are broken");
    c = c << 6 | (next & 0x3F);
  }
  return c;
}

}  // namespace

// Joins groups of seven bits, lowest first, until a byte without the high bit. The result can be
// negative, when the fifth byte is 08 to 0F and so sets bit 31; ReadCount refuses that for counts.
std::int32_t BinaryReaderEx::Read7BitEncodedInt(wire::ByteReader& reader) {
  std::uint32_t value = 0;
  for (int group = 0; group < kMostGroups; ++group) {
    std::uint8_t byte = reader.ReadByte();
    // The fifth group holds only the top four bits of 32.
    if (group == kMostGroups - 1 && byte > 0x0F)
      throw wire::EndOfDataError("a seven-bit number over 32 bits");
    // AC 02 gives 0x2C, then 2 << 7, together 44 + 256 = 300.
    value |= std::uint32_t{byte & 0x7FU} << (7 * group);
    if ((byte & 0x80) == 0) return static_cast<std::int32_t>(value);
  }
  throw wire::EndOfDataError("a seven-bit number longer than five bytes");
}

// The array readers size their vectors with this result, so both checks must come before it is
// returned. `smallest` is a divisor and must not be zero.
std::size_t BinaryReaderEx::ReadCount(wire::ByteReader& reader, std::size_t smallest) {
  std::int32_t count = Read7BitEncodedInt(reader);
  if (count < 0) throw wire::EndOfDataError(fmt::format("a negative count ({})", count));
  // Dividing the bytes left cannot overflow, as multiplying the count could. With 10 bytes left
  // and 4 per element the limit is 2, so a count of 3 is refused.
  if (static_cast<std::size_t>(count) > reader.remaining() / smallest) {
    throw wire::EndOfDataError(fmt::format("{} elements do not fit in {} bytes", count, reader.remaining()));
  }
  return static_cast<std::size_t>(count);
}

// The general Read has no body, so each supported type needs its definition here and its
// declaration in the header; a type with neither compiles but does not link.
template <>
bool BinaryReaderEx::Read<bool>(wire::ByteReader& reader) {
  return reader.ReadBool();
}
template <>
std::uint8_t BinaryReaderEx::Read<std::uint8_t>(wire::ByteReader& reader) {
  return reader.ReadByte();
}
template <>
std::int8_t BinaryReaderEx::Read<std::int8_t>(wire::ByteReader& reader) {
  return static_cast<std::int8_t>(reader.ReadByte());
}
template <>
char32_t BinaryReaderEx::Read<char32_t>(wire::ByteReader& reader) {
  return ReadUtf8(reader);
}
template <>
std::int16_t BinaryReaderEx::Read<std::int16_t>(wire::ByteReader& reader) {
  return ReadLittle<std::int16_t>(reader);
}
template <>
std::uint16_t BinaryReaderEx::Read<std::uint16_t>(wire::ByteReader& reader) {
  return ReadLittle<std::uint16_t>(reader);
}
template <>
std::int32_t BinaryReaderEx::Read<std::int32_t>(wire::ByteReader& reader) {
  return ReadLittle<std::int32_t>(reader);
}
template <>
std::uint32_t BinaryReaderEx::Read<std::uint32_t>(wire::ByteReader& reader) {
  return ReadLittle<std::uint32_t>(reader);
}
template <>
std::int64_t BinaryReaderEx::Read<std::int64_t>(wire::ByteReader& reader) {
  return ReadLittle<std::int64_t>(reader);
}
template <>
std::uint64_t BinaryReaderEx::Read<std::uint64_t>(wire::ByteReader& reader) {
  return ReadLittle<std::uint64_t>(reader);
}
template <>
float BinaryReaderEx::Read<float>(wire::ByteReader& reader) {
  return ReadLittle<float>(reader);
}
template <>
double BinaryReaderEx::Read<double>(wire::ByteReader& reader) {
  return ReadLittle<double>(reader);
}
// Invalid UTF-8 comes back as replacement characters, so such a text does not write back to the
// same bytes.
template <>
std::string BinaryReaderEx::Read<std::string>(wire::ByteReader& reader) {
  return reader.ReadText();
}
// The words are taken as they come, with no check of the sign and scale word.
template <>
BinaryDecimal BinaryReaderEx::Read<BinaryDecimal>(wire::ByteReader& reader) {
  BinaryDecimal value;
  value.low = ReadLittle<std::int32_t>(reader);
  value.middle = ReadLittle<std::int32_t>(reader);
  value.high = ReadLittle<std::int32_t>(reader);
  value.flags = ReadLittle<std::int32_t>(reader);
  return value;
}

// Stricter than its reader, which can return a negative number: here one throws before a byte is
// written.
void BinaryWriterEx::Write7BitEncodedInt(wire::ByteWriter& writer, std::int32_t value) {
  if (value < 0) throw std::invalid_argument("Number cannot be less than zero.");
  auto rest = static_cast<std::uint32_t>(value);
  while (rest >= 0x80) {
    // The cast keeps the low eight bits, of which the top one is forced on to say that more
    // follows. 300 is 0x12C: the first byte is AC, the rest is 2, and the loop ends with 02. Zero
    // skips the loop and is still written as one byte.
    writer.WriteByte(static_cast<std::uint8_t>(rest | 0x80));
    rest >>= 7;
  }
  writer.WriteByte(static_cast<std::uint8_t>(rest));
}

template <>
void BinaryWriterEx::Write<bool>(wire::ByteWriter& writer, const bool& value) {
  writer.WriteBool(value);
}
template <>
void BinaryWriterEx::Write<std::uint8_t>(wire::ByteWriter& writer, const std::uint8_t& value) {
  writer.WriteByte(value);
}
// The cast keeps the bit pattern: -1 goes out as FF and reads back as -1.
template <>
void BinaryWriterEx::Write<std::int8_t>(wire::ByteWriter& writer, const std::int8_t& value) {
  writer.WriteByte(static_cast<std::uint8_t>(value));
}
template <>
void BinaryWriterEx::Write<char32_t>(wire::ByteWriter& writer, const char32_t& value) {
  WriteUtf8(writer, value);
}
template <>
void BinaryWriterEx::Write<std::int16_t>(wire::ByteWriter& writer, const std::int16_t& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<std::uint16_t>(wire::ByteWriter& writer, const std::uint16_t& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<std::int32_t>(wire::ByteWriter& writer, const std::int32_t& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<std::uint32_t>(wire::ByteWriter& writer, const std::uint32_t& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<std::int64_t>(wire::ByteWriter& writer, const std::int64_t& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<std::uint64_t>(wire::ByteWriter& writer, const std::uint64_t& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<float>(wire::ByteWriter& writer, const float& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<double>(wire::ByteWriter& writer, const double& value) {
  WriteLittle(writer, value);
}
template <>
void BinaryWriterEx::Write<std::string>(wire::ByteWriter& writer, const std::string& value) {
  writer.WriteText(value);
}
// The four words must keep the order in which Read takes them.
template <>
void BinaryWriterEx::Write<BinaryDecimal>(wire::ByteWriter& writer, const BinaryDecimal& value) {
  WriteLittle(writer, value.low);
  WriteLittle(writer, value.middle);
  WriteLittle(writer, value.high);
  WriteLittle(writer, value.flags);
}

}  // namespace GameProtocol::Protocol
