#pragma once
// Writes a record body: numbers little-endian, texts as a seven-bit length and
// UTF-8, counts as int32, nested blocks as an int32 length and their bytes.
// Vector blocks are the one big-endian part (see Protocols).
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "network/wire/value.h"

namespace wire {

class ByteWriter {
 public:
  void WriteByte(std::uint8_t value) { Put(&value, 1); }
  void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
  void WriteInt16(std::int16_t value) { WriteLittle(value); }
  void WriteInt32(std::int32_t value) { WriteLittle(value); }
  void WriteInt64(std::int64_t value) { WriteLittle(value); }
  void WriteFloat(float value) { WriteLittle(value); }
  // Seven-bit length (low groups first), then the UTF-8 bytes; no terminator.
  void WriteText(std::string_view text);
  void WriteBigEndianFloat(float value) {
    std::uint32_t bits = __builtin_bswap32(std::bit_cast<std::uint32_t>(value));
    Put(&bits, sizeof(bits));
  }
  void WriteRaw(ByteView bytes) { Put(bytes.data(), bytes.size()); }

  // A nested block: BeginBlock writes a length placeholder, EndBlock fills it
  // with the number of bytes written since.
  std::size_t BeginBlock();
  void EndBlock(std::size_t block);

  std::size_t size() const { return size_; }
  Bytes Take();

 private:
  template <class T>
  void WriteLittle(T value) {
    // Every machine we build for is little-endian; the copy is the wire order.
    static_assert(std::endian::native == std::endian::little);
    Put(&value, sizeof(T));
  }
  void Put(const void* data, std::size_t count) {
    if (size_ + count > bytes_.size()) Grow(count);
    if (count > 0) std::memcpy(bytes_.data() + size_, data, count);
    size_ += count;
  }
  // Out of line: keeps the vector's growth out of every inlined write.
  void Grow(std::size_t count);

  Bytes bytes_;  // capacity in use as storage; the first size_ bytes are written
  std::size_t size_ = 0;
};

}  // namespace wire
