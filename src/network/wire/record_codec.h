#pragma once
// The record encoding, generic over a record's field list. Include it only in
// a family's .cpp file (QC_DEFINE_RECORD), where it is instantiated once a
// record; headers see only the declarations of record.h.
#include <fmt/format.h>

#include <concepts>
#include <string>
#include <type_traits>
#include <vector>

#include "network/wire/byte_reader.h"
#include "network/wire/byte_writer.h"
#include "network/wire/protocols.h"
#include "network/wire/record.h"
#include "network/wire/vector.h"

namespace wire {

template <class R>
concept IsRecord = requires {
  { R::RegisterType } -> std::convertible_to<std::uint8_t>;
  R::kName;
  R::Describe();
};

template <class R>
struct RecordCodec;

inline void WriteField(ByteWriter& writer, std::uint8_t value) { writer.WriteByte(value); }
inline void WriteField(ByteWriter& writer, bool value) { writer.WriteBool(value); }
inline void WriteField(ByteWriter& writer, std::int16_t value) { writer.WriteInt16(value); }
inline void WriteField(ByteWriter& writer, std::int32_t value) { writer.WriteInt32(value); }
inline void WriteField(ByteWriter& writer, std::int64_t value) { writer.WriteInt64(value); }
inline void WriteField(ByteWriter& writer, float value) { writer.WriteFloat(value); }
inline void WriteField(ByteWriter& writer, const std::string& value) { writer.WriteText(value); }
// An absent text is written as the empty text.
inline void WriteField(ByteWriter& writer, const Text& value) {
  writer.WriteText(value ? *value : std::string_view{});
}
inline void WriteField(ByteWriter& writer, const TarvicHive::Model::Vector& value) {
  writer.WriteInt32(12);
  writer.WriteBigEndianFloat(value.X);
  writer.WriteBigEndianFloat(value.Y);
  writer.WriteBigEndianFloat(value.Z);
}
template <IsRecord R>
void WriteField(ByteWriter& writer, const R& nested) {
  std::size_t block = writer.BeginBlock();
  RecordCodec<R>::Write(writer, nested);
  writer.EndBlock(block);
}
template <class T>
void WriteField(ByteWriter& writer, const std::vector<T>& elements) {
  writer.WriteInt32(static_cast<std::int32_t>(elements.size()));
  for (const T& element : elements) WriteField(writer, element);
}

inline void ReadField(ByteReader& reader, std::uint8_t& value) { value = reader.ReadByte(); }
inline void ReadField(ByteReader& reader, bool& value) { value = reader.ReadBool(); }
inline void ReadField(ByteReader& reader, std::int16_t& value) { value = reader.ReadInt16(); }
inline void ReadField(ByteReader& reader, std::int32_t& value) { value = reader.ReadInt32(); }
inline void ReadField(ByteReader& reader, std::int64_t& value) { value = reader.ReadInt64(); }
inline void ReadField(ByteReader& reader, float& value) { value = reader.ReadFloat(); }
inline void ReadField(ByteReader& reader, std::string& value) { value = reader.ReadText(); }
inline void ReadField(ByteReader& reader, Text& value) { value = reader.ReadText(); }
inline void ReadField(ByteReader& reader, TarvicHive::Model::Vector& value) {
  ByteReader block = reader.ReadBlock();
  value.X = block.ReadBigEndianFloat();
  value.Y = block.ReadBigEndianFloat();
  value.Z = block.ReadBigEndianFloat();
}
template <IsRecord R>
void ReadField(ByteReader& reader, R& nested) {
  ByteReader block = reader.ReadBlock();
  RecordCodec<R>::Read(block, nested);
}

// The fewest bytes one element can take, for checking a count before allocating.
template <class T>
constexpr std::size_t SmallestEncoding() {
  if constexpr (std::is_arithmetic_v<T>) {
    return sizeof(T);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return 1;
  } else {
    return sizeof(std::int32_t);  // a nested block's length
  }
}

template <class T>
void ReadField(ByteReader& reader, std::vector<T>& elements) {
  std::size_t count = reader.ReadCount(SmallestEncoding<T>());
  elements.clear();
  elements.resize(count);
  for (T& element : elements) ReadField(reader, element);
}

// Text form pieces: texts quoted, numbers bare, booleans True/False, arrays in brackets.
inline std::string TextOf(const Text& value) { return fmt::format("\"{}\"", value ? *value : std::string{}); }
inline std::string TextOf(const std::string& value) { return fmt::format("\"{}\"", value); }
inline std::string TextOf(bool value) { return value ? "True" : "False"; }
inline std::string TextOf(std::uint8_t value) { return std::to_string(value); }
template <class T>
requires std::is_arithmetic_v<T> std::string TextOf(T value) { return fmt::format("{}", value); }
template <class T>
std::string TextOf(const std::vector<T>& values) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) text += (i ? ", " : "") + TextOf(values[i]);
  return text + "]";
}

template <class R>
struct RecordCodec {
  static void Write(ByteWriter& writer, const R& record) {
    R::Fields(record, [&writer](std::uint8_t, std::string_view, const auto& field, FieldFlag) {
      WriteField(writer, field);
    });
  }
  static void Read(ByteReader& reader, R& record) {
    R::Fields(record, [&reader](std::uint8_t, std::string_view, auto& field, FieldFlag) {
      ReadField(reader, field);
    });
  }
  static Bytes Serialize(const R& record) {
    ByteWriter writer;
    Write(writer, record);
    return writer.Take();
  }
  static R Deserialize(ByteView bytes) {
    ByteReader reader(bytes);
    R record;
    Read(reader, record);
    return record;
  }
  static void FillEmptyTexts(R& record) {
    R::Fields(record, [](std::uint8_t, std::string_view, auto& field, FieldFlag flags) {
      if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Text>) {
        if ((flags & kEmptyOnWrite) && !field) field.emplace();
      }
    });
  }
  // "{Name: value, ...}" over the fields of TextFields when the record has
  // one, else over its wire fields.
  static std::string TextForm(const R& record, std::string_view separator) {
    std::string text = "{";
    bool first = true;
    auto add = [&](std::uint8_t, std::string_view name, const auto& field, FieldFlag) {
      text += fmt::format("{}{}: {}", first ? "" : separator, name, TextOf(field));
      first = false;
    };
    if constexpr (requires { R::TextFields(record, add); }) {
      R::TextFields(record, add);
    } else {
      R::Fields(record, add);
    }
    return text + "}";
  }
  static const RecordInfo& Info(std::string_view name_space);
};

template <class T>
struct FieldDescription {
  static constexpr FieldKind kind = FieldKind::Any;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::uint8_t> {
  static constexpr FieldKind kind = FieldKind::Byte;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<bool> {
  static constexpr FieldKind kind = FieldKind::Bool;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::int16_t> {
  static constexpr FieldKind kind = FieldKind::Int16;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::int32_t> {
  static constexpr FieldKind kind = FieldKind::Int32;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::int64_t> {
  static constexpr FieldKind kind = FieldKind::Int64;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<float> {
  static constexpr FieldKind kind = FieldKind::Float32;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::string> {
  static constexpr FieldKind kind = FieldKind::Text;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<Text> {
  static constexpr FieldKind kind = FieldKind::Text;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<TarvicHive::Model::Vector> {
  static constexpr FieldKind kind = FieldKind::Vector;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::vector<std::int16_t>> {
  static constexpr FieldKind kind = FieldKind::Int16Array;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::vector<std::int32_t>> {
  static constexpr FieldKind kind = FieldKind::Int32Array;
  static const RecordInfo* Record() { return nullptr; }
};
template <>
struct FieldDescription<std::vector<std::string>> {
  static constexpr FieldKind kind = FieldKind::TextArray;
  static const RecordInfo* Record() { return nullptr; }
};
template <IsRecord R>
struct FieldDescription<R> {
  static constexpr FieldKind kind = FieldKind::Record;
  static const RecordInfo* Record() { return &R::Describe(); }
};
template <IsRecord R>
struct FieldDescription<std::vector<R>> {
  static constexpr FieldKind kind = FieldKind::RecordArray;
  static const RecordInfo* Record() { return &R::Describe(); }
};
// A message's absent-able properties describe as what they hold.
template <class T>
struct FieldDescription<std::optional<T>> : FieldDescription<T> {};

template <class S>
std::vector<FieldInfo> DescribeFields(const S& sample) {
  std::vector<FieldInfo> fields;
  S::Fields(sample, [&](std::uint8_t key, std::string_view name, const auto& field, FieldFlag flags) {
    using Field = FieldDescription<std::decay_t<decltype(field)>>;
    fields.push_back({key, name, Field::kind, flags, Field::Record()});
  });
  return fields;
}

template <class R>
const RecordInfo& RecordCodec<R>::Info(std::string_view name_space) {
  static const RecordInfo info = [&] {
    RecordInfo made;
    made.full_name = fmt::format("{}.{}", name_space, R::kName);
    made.code = R::RegisterType;
    made.fields = DescribeFields(R{});
    made.reencode = [](ByteView body) { return Serialize(Deserialize(body)); };
    made.describe = [](ByteView body) {
      R record = Deserialize(body);
      if constexpr (requires { record.ToString(); }) {
        return record.ToString();
      } else {
        return R::Describe().full_name;
      }
    };
    return made;
  }();
  return info;
}

}  // namespace wire

// Defines the declarations of QC_RECORD; `kNamespace` names the record's
// namespace in the enclosing scope ("GameProtocol.LOB.Entiies").
// Names of types and members cannot take parentheses in these macros.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QC_DEFINE_RECORD(Name)                                                                               \
  ::wire::Bytes Name::Serialize(const Name& record) { return ::wire::RecordCodec<Name>::Serialize(record); } \
  ::wire::Bytes Name::Serialize(Name& record) {                                                              \
    ::wire::RecordCodec<Name>::FillEmptyTexts(record);                                                       \
    return ::wire::RecordCodec<Name>::Serialize(record);                                                     \
  }                                                                                                          \
  Name Name::Desserialize(::wire::ByteView bytes) { return ::wire::RecordCodec<Name>::Deserialize(bytes); }  \
  const ::wire::RecordInfo& Name::Describe() { return ::wire::RecordCodec<Name>::Info(kNamespace); }
// NOLINTEND(bugprone-macro-parentheses)
