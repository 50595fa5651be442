/*
 * Makes random but well-formed bytes, values and whole tables by walking the field descriptions of
 * records and messages. RecordBytes writes a record's fields in their listed order and calls
 * itself for nested records, while FieldValue wraps the same kinds of data as table values and
 * MessageTable collects one for each field. WrongValue draws nothing and returns a fixed value of
 * another type. The random draws share one generator, so adding or removing a draw changes the
 * samples that come after it.
 */
#include "protocol/sample_values.h"

#include <bit>

#include "network/wire/byte_writer.h"

namespace protocol_testing {

// Joins 0 to 4 pieces. Each piece is made of whole UTF-8 characters, so every joining is valid. No
// piece is longer than 4 bytes, which keeps a text within 16 bytes.
std::string Sampler::Text() {
  static const char* const kPieces[] = {"a", "Zido", " ", "\xE1\xBA\xBF" /* ế */, "9", "\xF0\x9F\xA6\x8A",
                                        "-"};
  std::string text;
  for (std::uint32_t i = Next() % 5; i > 0; --i) text += kPieces[Next() % std::size(kPieces)];
  return text;
}

// Array counts drop to 0 once depth passes 2, which ends the recursion for a record that holds an
// array of its own kind. A plain Record field nests at any depth, so descriptions must not form a
// loop through such fields.
wire::Bytes Sampler::RecordBytes(const wire::RecordInfo& record, int depth) {
  wire::ByteWriter writer;
  for (const wire::FieldInfo& field : record.fields) {
    switch (field.kind) {
      case wire::FieldKind::Byte: writer.WriteByte(static_cast<std::uint8_t>(Next())); break;
      case wire::FieldKind::Bool: writer.WriteBool(Next() % 2); break;
      case wire::FieldKind::Int16: writer.WriteInt16(static_cast<std::int16_t>(Next())); break;
      case wire::FieldKind::Int32: writer.WriteInt32(static_cast<std::int32_t>(Next())); break;
      // Two draws fill the high and low halves. The first is widened before the shift, because
      // shifting a 32-bit value by 32 is undefined.
      case wire::FieldKind::Int64: writer.WriteInt64((std::int64_t{Next()} << 32) | Next()); break;
      // Every bit pattern can come up, NaN included, and NaN is not equal to itself. Compare such
      // samples as bytes, not as floats.
      case wire::FieldKind::Float32: writer.WriteFloat(std::bit_cast<float>(Next())); break;
      case wire::FieldKind::Text: writer.WriteText(Text()); break;
      case wire::FieldKind::Int16Array: {
        std::size_t count = Count(depth);
        writer.WriteInt32(static_cast<std::int32_t>(count));
        for (std::size_t i = 0; i < count; ++i) writer.WriteInt16(static_cast<std::int16_t>(Next()));
        break;
      }
      case wire::FieldKind::Int32Array: {
        std::size_t count = Count(depth);
        writer.WriteInt32(static_cast<std::int32_t>(count));
        for (std::size_t i = 0; i < count; ++i) writer.WriteInt32(static_cast<std::int32_t>(Next()));
        break;
      }
      case wire::FieldKind::TextArray: {
        std::size_t count = Count(depth);
        writer.WriteInt32(static_cast<std::int32_t>(count));
        for (std::size_t i = 0; i < count; ++i) writer.WriteText(Text());
        break;
      }
      case wire::FieldKind::Vector:
        // 12 is the length of three 4-byte floats. Only the floats are big-endian.
        writer.WriteInt32(12);
        for (int i = 0; i < 3; ++i) writer.WriteBigEndianFloat(std::bit_cast<float>(Next()));
        break;
      case wire::FieldKind::Record: {
        // The nested bytes are built first because their length goes in front of them.
        wire::Bytes nested = RecordBytes(*field.record, depth + 1);
        writer.WriteInt32(static_cast<std::int32_t>(nested.size()));
        writer.WriteRaw(nested);
        break;
      }
      case wire::FieldKind::RecordArray: {
        std::size_t count = Count(depth);
        writer.WriteInt32(static_cast<std::int32_t>(count));
        // The count stands once before the array, and each element then brings its own length.
        for (std::size_t i = 0; i < count; ++i) {
          wire::Bytes nested = RecordBytes(*field.record, depth + 1);
          writer.WriteInt32(static_cast<std::int32_t>(nested.size()));
          writer.WriteRaw(nested);
        }
        break;
      }
      case wire::FieldKind::Any: break;  // records carry none
    }
  }
  return writer.Take();
}

// The C++ type of each returned expression decides the type of the table value, so the casts
// matter.
wire::Value Sampler::FieldValue(const wire::FieldInfo& field) {
  switch (field.kind) {
    case wire::FieldKind::Byte: return static_cast<std::uint8_t>(Next());
    case wire::FieldKind::Bool: return Next() % 2 == 1;
    case wire::FieldKind::Int16: return static_cast<std::int16_t>(Next());
    case wire::FieldKind::Int32: return static_cast<std::int32_t>(Next());
    case wire::FieldKind::Int64: return (std::int64_t{Next()} << 32) | Next();
    case wire::FieldKind::Float32: return std::bit_cast<float>(Next());
    case wire::FieldKind::Text: return Text();
    case wire::FieldKind::Int16Array:
      // One draw is repeated for all elements, so the arrays vary in length and value but not from
      // element to element.
      return std::vector<std::int16_t>(Count(0), static_cast<std::int16_t>(Next()));
    case wire::FieldKind::Int32Array:
      return std::vector<std::int32_t>(Count(0), static_cast<std::int32_t>(Next()));
    case wire::FieldKind::TextArray: return std::vector<std::string>(Count(0), Text());
    // As a table value the vector is just its 12 bytes under code 0, with no length in front as it
    // has inside a record.
    case wire::FieldKind::Vector: {
      wire::ByteWriter writer;
      for (int i = 0; i < 3; ++i) writer.WriteBigEndianFloat(std::bit_cast<float>(Next()));
      return wire::Custom{0, writer.Take()};
    }
    case wire::FieldKind::Record: return wire::Custom{field.record->code, RecordBytes(*field.record)};
    case wire::FieldKind::RecordArray: {
      wire::CustomArray array{field.record->code, {}};
      for (std::size_t i = Count(0); i > 0; --i) array.bodies.push_back(RecordBytes(*field.record));
      return array;
    }
    case wire::FieldKind::Any: return static_cast<std::int32_t>(Next());
  }
  return {};
}

wire::Value Sampler::WrongValue(const wire::FieldInfo& field) {
  switch (field.kind) {
    case wire::FieldKind::Int32: return static_cast<std::int16_t>(1);  // a narrower width
    case wire::FieldKind::Int16: return static_cast<std::int32_t>(1);
    case wire::FieldKind::Byte: return true;
    // The array is empty, so only its element type can give it away.
    case wire::FieldKind::Int32Array: return std::vector<std::int16_t>{};
    case wire::FieldKind::Record:
    case wire::FieldKind::RecordArray:
      // The next code is never the field's own; 255 wraps to 0. The body is empty.
      return wire::Custom{static_cast<std::uint8_t>(field.record->code + 1), {}};
    // Int64 needs its own case because the default below returns an int64.
    case wire::FieldKind::Int64: return "text";
    default: return std::int64_t{1};
  }
}

wire::Table Sampler::MessageTable(const wire::MessageInfo& message) {
  wire::Table table;
  // Base keys get random values too, so key 5 does not hold a real run code.
  for (const wire::FieldInfo& field : message.fields) table.Set(field.key, FieldValue(field));
  return table;
}

}  // namespace protocol_testing
