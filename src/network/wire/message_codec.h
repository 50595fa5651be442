#pragma once
// Message to table and back, generic over a message's field list. Include it
// only in a family's .cpp file (QC_DEFINE_MESSAGE).
#include <fmt/format.h>

#include <memory>

#include "network/wire/message_base.h"
#include "network/wire/record_codec.h"
#include "network/wire/table.h"
#include "network/wire/wire_error.h"

namespace wire {

inline Value ToValue(std::uint8_t value) { return value; }
inline Value ToValue(bool value) { return value; }
inline Value ToValue(std::int16_t value) { return value; }
inline Value ToValue(std::int32_t value) { return value; }
inline Value ToValue(std::int64_t value) { return value; }
inline Value ToValue(float value) { return value; }
inline Value ToValue(const std::string& value) { return value; }
inline Value ToValue(const Text& value) { return value ? Value(*value) : Value(); }
inline Value ToValue(const Value& value) { return value; }
inline Value ToValue(const TarvicHive::Model::Vector& value) {
  return Custom{0, GameServer::Common::Protocols::SerializeVector(value)};
}
template <class T>
requires(!IsRecord<T>) Value ToValue(const std::optional<std::vector<T>>& value) {
  return value ? Value(*value) : Value();
}
template <IsRecord R>
Value ToValue(const std::optional<R>& value) {
  return value ? Value(Custom{R::RegisterType, RecordCodec<R>::Serialize(*value)}) : Value();
}
template <IsRecord R>
Value ToValue(const std::optional<std::vector<R>>& value) {
  if (!value) return {};
  CustomArray array{R::RegisterType, {}};
  array.bodies.reserve(value->size());
  for (const R& element : *value) array.bodies.push_back(RecordCodec<R>::Serialize(element));
  return array;
}

[[noreturn]] inline void WrongType(std::uint8_t key, std::string_view name, std::string_view wanted,
                                   const Value& got) {
  throw WrongTypeError(fmt::format("key {} ({}) wants {}, got {}", key, name, wanted, got.TypeName()));
}

template <class T>
const T& Expect(const Value& value, std::uint8_t key, std::string_view name, std::string_view wanted) {
  const T* held = value.As<T>();
  if (!held) WrongType(key, name, wanted, value);
  return *held;
}

template <class T>
requires std::is_arithmetic_v<T>
void FromValue(const Value& value, T& field, std::uint8_t key, std::string_view name) {
  field = Expect<T>(value, key, name, Value(T{}).TypeName());
}
inline void FromValue(const Value& value, std::string& field, std::uint8_t key, std::string_view name) {
  field = Expect<std::string>(value, key, name, "text");
}
inline void FromValue(const Value& value, Text& field, std::uint8_t key, std::string_view name) {
  field = Expect<std::string>(value, key, name, "text");
}
inline void FromValue(const Value& value, Value& field, std::uint8_t, std::string_view) { field = value; }
inline const Custom& ExpectCustom(const Value& value, std::uint8_t code, std::uint8_t key,
                                  std::string_view name) {
  const Custom* custom = value.As<Custom>();
  if (!custom || custom->code != code) WrongType(key, name, fmt::format("custom {}", code), value);
  return *custom;
}
inline void FromValue(const Value& value, TarvicHive::Model::Vector& field, std::uint8_t key,
                      std::string_view name) {
  field = GameServer::Common::Protocols::DeserializeVector(ExpectCustom(value, 0, key, name).body);
}
template <class T>
requires(!IsRecord<T>) void FromValue(const Value& value, std::optional<std::vector<T>>& field,
                                      std::uint8_t key, std::string_view name) {
  field = Expect<std::vector<T>>(value, key, name, Value(std::vector<T>{}).TypeName());
}
template <IsRecord R>
void FromValue(const Value& value, std::optional<R>& field, std::uint8_t key, std::string_view name) {
  field = RecordCodec<R>::Deserialize(ExpectCustom(value, R::RegisterType, key, name).body);
}
template <IsRecord R>
void FromValue(const Value& value, std::optional<std::vector<R>>& field, std::uint8_t key,
               std::string_view name) {
  const CustomArray* array = value.As<CustomArray>();
  if (!array || array->code != R::RegisterType)
    WrongType(key, name, fmt::format("custom {}[]", R::RegisterType), value);
  std::vector<R> elements;
  elements.reserve(array->bodies.size());
  for (const Bytes& body : array->bodies) elements.push_back(RecordCodec<R>::Deserialize(body));
  field = std::move(elements);
}

template <class M>
struct MessageCodec {
  static Table ToTable(const M& message) {
    Table table;
    M::Fields(message, [&table](std::uint8_t key, std::string_view, const auto& field, FieldFlag) {
      table.Set(key, ToValue(field));
    });
    return table;
  }
  // Loads the keys that came; a missing key or a null value leaves its property as it was.
  static void Load(M& message, const Table& table) {
    M::Fields(message, [&](std::uint8_t key, std::string_view name, auto& field, FieldFlag) {
      const Value* value = table.Find(key);
      if (!value || value->IsNull()) return;
      FromValue(*value, field, key, name);
      message.NoteCame(key);
    });
  }
  // The table constructor: load, then the class's own opcode, run code and kind.
  static void Construct(M& message, const Table& table) {
    message.LoadFromDict(table);
    message.SetOpcode();
    if constexpr (M::kKind == MessageKind::Response) message.Flag = 0;
    if constexpr (M::kKind == MessageKind::Push) message.Flag = 1;
  }
  static const MessageInfo& Info(std::string_view name_space) {
    static const MessageInfo info = [&] {
      MessageInfo made;
      made.full_name =
          name_space.empty() ? std::string(M::kName) : fmt::format("{}.{}", name_space, M::kName);
      made.kind = M::kKind;
      made.opcode = M::kOpCode;
      made.run_code = M::kCodeRun;
      made.fields = DescribeFields(M{});
      made.make = []() -> std::unique_ptr<GameProtocol::Protocol::MessageBase> {
        return std::make_unique<M>();
      };
      made.from_table = [](const Table& table) -> std::unique_ptr<GameProtocol::Protocol::MessageBase> {
        return std::make_unique<M>(table);
      };
      return made;
    }();
    return info;
  }
};

}  // namespace wire

// Defines the declarations of QC_MESSAGE; `kNamespace` names the class's
// namespace in the enclosing scope ("GameProtocol.ATH").
// Names of types and members cannot take parentheses in these macros.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define QC_DEFINE_MESSAGE(Name)                                                                            \
  Name::Name(const ::wire::Table& table) : Name() { ::wire::MessageCodec<Name>::Construct(*this, table); } \
  ::wire::Table Name::ToDictionary() const { return ::wire::MessageCodec<Name>::ToTable(*this); }          \
  void Name::LoadFromDict(const ::wire::Table& table) { ::wire::MessageCodec<Name>::Load(*this, table); }  \
  const ::wire::MessageInfo& Name::Describe() { return ::wire::MessageCodec<Name>::Info(kNamespace); }
// NOLINTEND(bugprone-macro-parentheses)
