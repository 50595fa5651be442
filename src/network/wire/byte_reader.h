#pragma once
// Reads a record body written by ByteWriter. Every read checks the bytes left
// and throws EndOfDataError when they run out; a count is checked against the
// bytes left before anything is allocated for it. The reader does not own the
// bytes it reads.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>

#include "network/wire/value.h"
#include "network/wire/wire_error.h"

namespace wire {

class ByteReader {
 public:
  explicit ByteReader(ByteView bytes) : bytes_(bytes) {}

  std::uint8_t ReadByte() { return ReadLittle<std::uint8_t>("byte"); }
  // Any non-zero byte reads as true.
  bool ReadBool() { return ReadLittle<std::uint8_t>("bool") != 0; }
  std::int16_t ReadInt16() { return ReadLittle<std::int16_t>("int16"); }
  std::int32_t ReadInt32() { return ReadLittle<std::int32_t>("int32"); }
  std::int64_t ReadInt64() { return ReadLittle<std::int64_t>("int64"); }
  float ReadFloat() { return ReadLittle<float>("float32"); }
  float ReadBigEndianFloat() {
    return std::bit_cast<float>(__builtin_bswap32(ReadLittle<std::uint32_t>("float32")));
  }
  // Seven-bit length (at most five groups, at most 2^31-1), then UTF-8;
  // invalid sequences become the replacement character.
  std::string ReadText();
  // An int32 element count, refused when negative or when `count` elements of
  // at least `smallest_element` bytes each cannot fit in the bytes left.
  std::size_t ReadCount(std::size_t smallest_element);
  // A nested block: an int32 length, then that many bytes (fewer when the
  // bytes end first; the nested decoding then fails when it runs out).
  ByteReader ReadBlock();

  std::size_t remaining() const { return bytes_.size() - position_; }

 private:
  template <class T>
  T ReadLittle(const char* what) {
    Need(sizeof(T), what);
    T value;
    std::memcpy(&value, bytes_.data() + position_, sizeof(T));
    position_ += sizeof(T);
    return value;
  }
  void Need(std::size_t count, const char* what) const {
    if (remaining() < count) Fail(count, what);
  }
  [[noreturn]] void Fail(std::size_t count, const char* what) const;

  ByteView bytes_;
  std::size_t position_ = 0;
};

}  // namespace wire
