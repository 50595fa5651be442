/*
 * Handles the parts of ByteWriter beyond plain copies: text lengths, growth, and block lengths
 * filled in afterwards. The vector's size is only storage and size_ marks the written end, so Take
 * trims before handing the bytes over and leaves the writer empty for reuse.
 */
#include "network/wire/byte_writer.h"

#include <algorithm>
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
    WriteByte(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  WriteByte(static_cast<std::uint8_t>(length));
  Put(text.data(), text.size());
}

void ByteWriter::Grow(std::size_t count) {
  // Small records are the common case: start at 128 bytes, then double.
  bytes_.resize(std::max<std::size_t>({size_ + count, bytes_.size() * 2, 128}));
}

Bytes ByteWriter::Take() {
  bytes_.resize(size_);
  size_ = 0;
  return std::move(bytes_);
}

std::size_t ByteWriter::BeginBlock() {
  // An offset, not a pointer, because growing may move the storage.
  std::size_t at = size_;
  WriteInt32(0);
  return at;
}

void ByteWriter::EndBlock(std::size_t block) {
  // The length leaves out its own four bytes: a block begun at 10 and ended at 21 holds 7. An
  // inner block must end before its outer one.
  auto length = static_cast<std::int32_t>(size_ - block - sizeof(std::int32_t));
  std::memcpy(bytes_.data() + block, &length, sizeof(length));
}

}  // namespace wire
