#pragma once
// One value of a parameter table, as it travels: every width keeps its own
// type, a text can be null (distinct from empty), arrays keep their element
// type even when empty, and a custom wire type travels as its one-byte type
// code with its body bytes (the peer frames them; the message loader decodes
// them strictly). A nested table is shared and immutable. The room layer
// also carries tables whose keys are bytes, int32 numbers or texts mixed
// (Dictionary: byte 255 and int32 255 are different keys) and lists of values
// of any kind; both are shared and immutable too.
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "network/wire/bytes.h"

namespace wire {

class Table;
class Dictionary;
class Value;

// A value of a registered custom wire type: its code and its body bytes.
struct Custom {
  std::uint8_t code = 0;
  Bytes body;
  bool operator==(const Custom&) const = default;
};

// An array of one custom wire type; each element is one body.
struct CustomArray {
  std::uint8_t code = 0;
  std::vector<Bytes> bodies;
  bool operator==(const CustomArray&) const = default;
};

class Value {
 public:
  using Null = std::monostate;
  using NestedTable = std::shared_ptr<const Table>;
  using NestedDictionary = std::shared_ptr<const Dictionary>;
  using NestedList = std::shared_ptr<const std::vector<Value>>;
  using Storage =
      std::variant<Null, std::uint8_t, bool, std::int16_t, std::int32_t, std::int64_t, float, std::string,
                   std::vector<std::int16_t>, std::vector<std::int32_t>, std::vector<std::string>, Custom,
                   CustomArray, NestedTable, NestedDictionary, NestedList>;

  // Whether a T converts to a value implicitly: one of Storage's alternatives.
  template <class T>
  static constexpr bool kHolds =
      std::is_constructible_v<Storage, T&&> && !std::is_same_v<std::decay_t<T>, Value> &&
      !std::is_same_v<std::decay_t<T>, const char*>;

  Value() = default;
  // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): kHolds excludes Value itself
  template <class T, class = std::enable_if_t<kHolds<T>>>
  Value(T&& value) : storage_(std::forward<T>(value)) {}    // NOLINT(google-explicit-constructor)
  Value(const char* text) : storage_(std::string(text)) {}  // NOLINT(google-explicit-constructor)

  bool IsNull() const { return std::holds_alternative<Null>(storage_); }
  template <class T>
  bool Is() const {
    return std::holds_alternative<T>(storage_);
  }
  // The value as T, or nullptr when it holds another type.
  template <class T>
  const T* As() const {
    return std::get_if<T>(&storage_);
  }
  const Storage& storage() const { return storage_; }
  // The catalogue's word for the held type ("int16", "text", "custom 34[]"...), for error texts.
  std::string TypeName() const;

  bool operator==(const Value& other) const;

 private:
  Storage storage_;
};

}  // namespace wire
