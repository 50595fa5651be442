/*
 * Decodes texts, counts and nested blocks from borrowed bytes, behind a position that only moves
 * forward. A text length or count that the bytes left cannot hold throws, while a block's length
 * is cut to what is left. A refused length has already been read, so the position then stands
 * behind it and the reader cannot simply try again.
 */
#include "network/wire/byte_reader.h"

#include <fmt/format.h>

#include <bit>
#include <limits>

namespace wire {
namespace {

// Copies UTF-8, replacing each invalid or cut sequence by U+FFFD.
std::string SanitizeUtf8(const std::uint8_t* data, std::size_t size) {
  std::string text;
  // Only a first guess: each replacement takes three bytes, so the result can outgrow the input.
  text.reserve(size);
  std::size_t at = 0;
  while (at < size) {
    std::uint8_t lead = data[at];
    // Zero marks a byte that cannot lead: a continuation byte, or F8 and above.
    std::size_t length = lead < 0x80           ? 1
                         : (lead >> 5) == 0x6  ? 2
                         : (lead >> 4) == 0xE  ? 3
                         : (lead >> 3) == 0x1E ? 4
                                               : 0;
    std::uint32_t code = length == 1   ? lead
                         : length == 2 ? (lead & 0x1F)
                         : length == 3 ? (lead & 0x0F)
                                       : (lead & 0x07);
    // The continuation bytes that follow the lead, up to its length.
    std::size_t whole = 1;
    // For E2 82 41 this stops at 2 of 3 bytes: the pair becomes one replacement, and 41 is then
    // read as a letter of its own.
    while (length > 0 && whole < length && at + whole < size && (data[at + whole] & 0xC0) == 0x80) {
      code = (code << 6) | (data[at + whole] & 0x3F);
      ++whole;
    }
    bool valid = length > 0 && whole == length;
    // Overlong forms, surrogates and values past U+10FFFF are invalid too.
    if (valid && length > 1) {
      static constexpr std::uint32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
      // C0 80 decodes to 0, below the 0x80 that two bytes must reach, so it is refused; each of
      // its bytes then becomes a replacement.
      valid = code >= kSmallest[length] && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
    }
    if (valid) {
      text.append(reinterpret_cast<const char*>(data + at), length);
      at += length;
    } else {
      // A sequence cut short (a lead and some of its continuation bytes) is
      // one replacement character; any other bad byte is one each.
      text += "\xEF\xBF\xBD";
      at += length > 0 && whole < length ? whole : 1;
    }
  }
  return text;
}

}  // namespace

// Need calls this before the position moves, so the offset is where the failed read would have
// begun.
void ByteReader::Fail(std::size_t count, const char* what) const {
  throw EndOfDataError(
      fmt::format("{} needs {} bytes at offset {}, {} left", what, count, position_, remaining()));
}

std::string ByteReader::ReadText() {
  // Five groups can carry 35 bits, so 64 bits are needed for the limit below to see the true
  // length.
  std::uint64_t length = 0;
  for (int group = 0;; ++group) {
    if (group == 5) throw EndOfDataError("text length longer than five bytes");
    std::uint8_t part = ReadLittle<std::uint8_t>("text length");
    length |= static_cast<std::uint64_t>(part & 0x7F) << (7 * group);
    if ((part & 0x80) == 0) break;
  }
  if (length > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
    throw EndOfDataError(fmt::format("text length {} above 2^31-1", length));
  }
  // Must come before SanitizeUtf8, which works on a bare pointer and trusts the size it is given.
  Need(length, "text");
  std::string text = SanitizeUtf8(bytes_.data() + position_, length);
  // Advances by the length on the wire, as the cleaned text may differ in size.
  position_ += length;
  return text;
}

std::size_t ByteReader::ReadCount(std::size_t smallest_element) {
  std::int32_t count = ReadInt32();
  if (count < 0) throw EndOfDataError(fmt::format("negative count {}", count));
  auto wanted = static_cast<std::size_t>(count);
  // An element size of zero turns this check off, and also keeps the division from failing.
  if (smallest_element > 0 && wanted > remaining() / smallest_element) {
    throw EndOfDataError(fmt::format("count {} cannot fit in the {} bytes left", count, remaining()));
  }
  return wanted;
}

ByteReader ByteReader::ReadBlock() {
  std::int32_t length = ReadInt32();
  if (length < 0) throw EndOfDataError(fmt::format("negative block length {}", length));
  std::size_t taken = std::min(static_cast<std::size_t>(length), remaining());
  ByteReader block(bytes_.subspan(position_, taken));
  // The outer reader passes the whole block at once, so bytes the nested decoding leaves unread do
  // not disturb what follows.
  position_ += taken;
  return block;
}

}  // namespace wire
