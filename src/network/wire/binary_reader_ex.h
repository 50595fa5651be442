#pragma once
// Typed values and nested arrays on a byte reader, in the shared library's
// binary form: little-endian numbers, bool as one byte, a character as its
// UTF-8 bytes, decimal as four int32 words, text as a seven-bit byte count
// and UTF-8. Every count is a seven-bit number, unlike the record encoding's
// int32 counts. A seven-bit number longer than five bytes or over 32 bits,
// a negative count and a count that the bytes left cannot hold fail with
// EndOfDataError before anything is allocated.
#include <cstdint>
#include <string>
#include <vector>

#include "network/wire/binary_decimal.h"
#include "network/wire/byte_reader.h"

namespace GameProtocol::Protocol {

struct BinaryReaderEx {
  static std::int32_t Read7BitEncodedInt(wire::ByteReader& reader);

  // T is one of bool, uint8, char32_t, BinaryDecimal, double, int16, int32,
  // int64, int8, float, std::string, uint16, uint32, uint64.
  template <class T>
  static T Read(wire::ByteReader& reader);

  template <class T>
  static std::vector<T> ReadArray(wire::ByteReader& reader) {
    std::vector<T> values(ReadCount(reader, SmallestSize<T>()));
    for (auto& value : values) value = Read<T>(reader);
    return values;
  }
  template <class T>
  static std::vector<std::vector<T>> ReadArray2(wire::ByteReader& reader) {
    std::vector<std::vector<T>> values(ReadCount(reader, 1));
    for (auto& value : values) value = ReadArray<T>(reader);
    return values;
  }
  template <class T>
  static std::vector<std::vector<std::vector<T>>> ReadArray3(wire::ByteReader& reader) {
    std::vector<std::vector<std::vector<T>>> values(ReadCount(reader, 1));
    for (auto& value : values) value = ReadArray2<T>(reader);
    return values;
  }

 private:
  // A seven-bit count whose elements, at least `smallest` bytes each, fit in the bytes left.
  static std::size_t ReadCount(wire::ByteReader& reader, std::size_t smallest);
  template <class T>
  static constexpr std::size_t SmallestSize() {
    if constexpr (std::is_same_v<T, std::string>)
      return 1;
    else if constexpr (std::is_same_v<T, char32_t>)
      return 1;
    else
      return sizeof(T);
  }
};

// The 14 supported types, defined in binary_reader_ex.cpp.
template <>
bool BinaryReaderEx::Read<bool>(wire::ByteReader& reader);
template <>
std::uint8_t BinaryReaderEx::Read<std::uint8_t>(wire::ByteReader& reader);
template <>
char32_t BinaryReaderEx::Read<char32_t>(wire::ByteReader& reader);
template <>
BinaryDecimal BinaryReaderEx::Read<BinaryDecimal>(wire::ByteReader& reader);
template <>
double BinaryReaderEx::Read<double>(wire::ByteReader& reader);
template <>
std::int16_t BinaryReaderEx::Read<std::int16_t>(wire::ByteReader& reader);
template <>
std::int32_t BinaryReaderEx::Read<std::int32_t>(wire::ByteReader& reader);
template <>
std::int64_t BinaryReaderEx::Read<std::int64_t>(wire::ByteReader& reader);
template <>
std::int8_t BinaryReaderEx::Read<std::int8_t>(wire::ByteReader& reader);
template <>
float BinaryReaderEx::Read<float>(wire::ByteReader& reader);
template <>
std::string BinaryReaderEx::Read<std::string>(wire::ByteReader& reader);
template <>
std::uint16_t BinaryReaderEx::Read<std::uint16_t>(wire::ByteReader& reader);
template <>
std::uint32_t BinaryReaderEx::Read<std::uint32_t>(wire::ByteReader& reader);
template <>
std::uint64_t BinaryReaderEx::Read<std::uint64_t>(wire::ByteReader& reader);

}  // namespace GameProtocol::Protocol
