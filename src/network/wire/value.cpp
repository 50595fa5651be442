/*
 * Names the type a value holds and compares values by content. Equality first settles that both
 * sides hold the same alternative, then treats shared containers and floats specially and leaves
 * the rest to the variant. Containers lead back into the same operator for the values inside them,
 * so the float rule also holds within nested tables and lists.
 */
#include "network/wire/value.h"

#include <fmt/format.h>

#include <bit>

#include "network/wire/dictionary.h"
#include "network/wire/table.h"

namespace wire {

std::string Value::TypeName() const {
  // One overload for each alternative of Storage, each an exact match, so that byte, bool and the
  // integer widths do not convert into one another.
  struct Namer {
    std::string operator()(Null) const { return "null"; }
    std::string operator()(std::uint8_t) const { return "byte"; }
    std::string operator()(bool) const { return "bool"; }
    std::string operator()(std::int16_t) const { return "int16"; }
    std::string operator()(std::int32_t) const { return "int32"; }
    std::string operator()(std::int64_t) const { return "int64"; }
    std::string operator()(float) const { return "float32"; }
    std::string operator()(const std::string&) const { return "text"; }
    std::string operator()(const std::vector<std::int16_t>&) const { return "int16[]"; }
    std::string operator()(const std::vector<std::int32_t>&) const { return "int32[]"; }
    std::string operator()(const std::vector<std::string>&) const { return "text[]"; }
    std::string operator()(const Custom& custom) const { return fmt::format("custom {}", custom.code); }
    std::string operator()(const CustomArray& array) const { return fmt::format("custom {}[]", array.code); }
    std::string operator()(const NestedTable&) const { return "table"; }
    std::string operator()(const NestedDictionary&) const { return "dictionary"; }
    std::string operator()(const NestedList&) const { return "list"; }
  };
  return std::visit(Namer{}, storage_);
}

bool Value::operator==(const Value& other) const {
  // Numbers of different width are unequal even when they count the same: int32 5 is not int64 5.
  // The later As calls on the other side rely on this check, as they are dereferenced without a
  // test.
  if (storage_.index() != other.storage_.index()) return false;
  if (const auto* nested = As<NestedTable>()) {
    const auto& theirs = *other.As<NestedTable>();
    // Comparing the pointers themselves would call two equal tables built separately different, so
    // the contents are compared. With a null on either side there is nothing to dereference, and
    // the two are equal only if both are null.
    if (!*nested || !theirs) return *nested == theirs;
    return **nested == *theirs;
  }
  if (const auto* nested = As<NestedDictionary>()) {
    const auto& theirs = *other.As<NestedDictionary>();
    if (!*nested || !theirs) return *nested == theirs;
    return **nested == *theirs;
  }
  if (const auto* nested = As<NestedList>()) {
    const auto& theirs = *other.As<NestedList>();
    if (!*nested || !theirs) return *nested == theirs;
    return **nested == *theirs;
  }
  // The same rule makes 0.0 and -0.0 unequal, as their sign bits differ.
  if (const auto* number = As<float>()) {
    // Bit equality, so that a value that went through bytes compares equal to itself (NaN included).
    return std::bit_cast<std::uint32_t>(*number) == std::bit_cast<std::uint32_t>(*other.As<float>());
  }
  return storage_ == other.storage_;
}

}  // namespace wire
