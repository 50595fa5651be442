/*
 * Writes arrays as a count followed by the elements, each nesting level calling the one below it
 * down to Write for a single value. All output goes to the caller's writer in call order, and no
 * state is kept between calls. The bytes name neither the element type nor the depth, so the
 * reader must call the matching method with the same T.
 */
#pragma once
// The writing half of BinaryReaderEx: the same forms, seven-bit counts, and
// an absent array written as the count 0 (read back as an empty array).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "network/wire/binary_decimal.h"
#include "network/wire/byte_writer.h"

namespace GameProtocol::Protocol {

// An array that may be absent.
template <class T>
using MaybeArray = std::optional<std::vector<T>>;

struct BinaryWriterEx {
  // Throws std::invalid_argument "Number cannot be less than zero." for a negative value.
  static void Write7BitEncodedInt(wire::ByteWriter& writer, std::int32_t value);

  // Declared without a body: only the specializations declared below can be linked, and they must
  // be visible before an array method is instantiated with their type.
  template <class T>
  static void Write(wire::ByteWriter& writer, const T& value);

  // The int16 values 1 and 2 become 02 01 00 02 00.
  template <class T>
  static void WriteArray(wire::ByteWriter& writer, const MaybeArray<T>& values) {
    // An absent array and an empty one both give the single byte 0, so the difference is lost on
    // the wire.
    Write7BitEncodedInt(writer, values ? static_cast<std::int32_t>(values->size()) : 0);
    if (values) {
      // A vector<bool> packs its bits, so for bool the reference binds to a temporary and not to a
      // stored element.
      for (const T& value : *values) Write<T>(writer, value);
    }
  }
  // An absent inner array still takes its one byte, which keeps the later ones in place and lets
  // ReadArray2 count on at least one byte per element. With uint8 elements, an absent array
  // followed by one holding 7 becomes 02 00 01 07.
  template <class T>
  static void WriteArray2(wire::ByteWriter& writer, const MaybeArray<MaybeArray<T>>& values) {
    Write7BitEncodedInt(writer, values ? static_cast<std::int32_t>(values->size()) : 0);
    if (values) {
      for (const auto& inner : *values) WriteArray<T>(writer, inner);
    }
  }
  // One count per level comes before the data: a single uint8 7 nested three deep is 01 01 01 07.
  template <class T>
  static void WriteArray3(wire::ByteWriter& writer, const MaybeArray<MaybeArray<MaybeArray<T>>>& values) {
    Write7BitEncodedInt(writer, values ? static_cast<std::int32_t>(values->size()) : 0);
    if (values) {
      for (const auto& inner : *values) WriteArray2<T>(writer, inner);
    }
  }
};

// The 14 supported types, defined in binary_reader_ex.cpp.
template <>
void BinaryWriterEx::Write<bool>(wire::ByteWriter& writer, const bool& value);
template <>
void BinaryWriterEx::Write<std::uint8_t>(wire::ByteWriter& writer, const std::uint8_t& value);
template <>
void BinaryWriterEx::Write<char32_t>(wire::ByteWriter& writer, const char32_t& value);
template <>
void BinaryWriterEx::Write<BinaryDecimal>(wire::ByteWriter& writer, const BinaryDecimal& value);
template <>
void BinaryWriterEx::Write<double>(wire::ByteWriter& writer, const double& value);
template <>
void BinaryWriterEx::Write<std::int16_t>(wire::ByteWriter& writer, const std::int16_t& value);
template <>
void BinaryWriterEx::Write<std::int32_t>(wire::ByteWriter& writer, const std::int32_t& value);
template <>
void BinaryWriterEx::Write<std::int64_t>(wire::ByteWriter& writer, const std::int64_t& value);
template <>
void BinaryWriterEx::Write<std::int8_t>(wire::ByteWriter& writer, const std::int8_t& value);
template <>
void BinaryWriterEx::Write<float>(wire::ByteWriter& writer, const float& value);
// Throws WireError for a text above 2^31-1 bytes, from ByteWriter::WriteText.
template <>
void BinaryWriterEx::Write<std::string>(wire::ByteWriter& writer, const std::string& value);
template <>
void BinaryWriterEx::Write<std::uint16_t>(wire::ByteWriter& writer, const std::uint16_t& value);
template <>
void BinaryWriterEx::Write<std::uint32_t>(wire::ByteWriter& writer, const std::uint32_t& value);
template <>
void BinaryWriterEx::Write<std::uint64_t>(wire::ByteWriter& writer, const std::uint64_t& value);

}  // namespace GameProtocol::Protocol
