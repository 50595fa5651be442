#include "network/wire/byte_writer.h"

#include <bit>
#include <limits>

#include "network/wire/wire_error.h"

namespace wire {

void ByteWriter::WriteText(std::string_view text) {
  if (text.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
    throw WireError("text longer than 2^31-1 bytes");
  }
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    bytes_.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  bytes_.push_back(static_cast<std::uint8_t>(length));
  bytes_.insert(bytes_.end(), text.begin(), text.end());
}

void ByteWriter::WriteBigEndianFloat(float value) {
  auto bits = std::bit_cast<std::uint32_t>(value);
  for (int shift = 24; shift >= 0; shift -= 8) bytes_.push_back(static_cast<std::uint8_t>(bits >> shift));
}

std::size_t ByteWriter::BeginBlock() {
  std::size_t at = bytes_.size();
  WriteInt32(0);
  return at;
}

void ByteWriter::EndBlock(std::size_t block) {
  auto length = static_cast<std::int32_t>(bytes_.size() - block - sizeof(std::int32_t));
  std::memcpy(bytes_.data() + block, &length, sizeof(length));
}

}  // namespace wire
