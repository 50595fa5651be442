#include "network/wire/packet.h"

#include <fmt/format.h>

#include <exception>

#include "network/wire/custom_type_registry.h"
#include "network/wire/dictionary.h"
#include "network/wire/packet_vocabulary.h"
#include "network/wire/table.h"

namespace Network {
namespace {

constexpr const char* kBaseKeyNames[] = {"Flag",     "OpCode",  "SenderId",  "ErrorCode",
                                         "ErrorMsg", "CodeRun", "LocalTime", "JsonContent"};
constexpr std::string_view kMask = "***";

template <class T>
std::string Join(const std::vector<T>& values, bool quote) {
  std::string text = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) text += ", ";
    text += quote ? fmt::format("\"{}\"", values[i]) : fmt::format("{}", values[i]);
  }
  return text + "]";
}

std::string Describe(std::uint8_t code, const wire::Bytes& body,
                     const wire::CustomTypeRegistry& custom_types) {
  const auto* entry = custom_types.Find(code);
  if (!entry) throw std::runtime_error(fmt::format("custom type {} is not registered", code));
  return entry->describe(body);
}

struct Dumper {
  const wire::PacketVocabulary& vocabulary;
  const wire::CustomTypeRegistry& custom_types;

  std::string operator()(wire::Value::Null) const { return "null"; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(std::uint8_t value) const { return std::to_string(value); }
  template <class T>
  requires std::is_arithmetic_v<T> std::string operator()(T value) const { return fmt::format("{}", value); }
  std::string operator()(const std::string& text) const { return fmt::format("\"{}\"", text); }
  std::string operator()(const std::vector<std::int16_t>& values) const {
    return Packet::ArrayToString(values);
  }
  std::string operator()(const std::vector<std::int32_t>& values) const {
    return Packet::ArrayToString(values);
  }
  std::string operator()(const std::vector<std::string>& values) const {
    return Packet::ArrayToString(values);
  }
  std::string operator()(const wire::Custom& custom) const {
    return Describe(custom.code, custom.body, custom_types);
  }
  std::string operator()(const wire::CustomArray& array) const {
    std::string text = "[";
    for (std::size_t i = 0; i < array.bodies.size(); ++i) {
      text += (i ? ", " : "") + Describe(array.code, array.bodies[i], custom_types);
    }
    return text + "]";
  }
  std::string operator()(const wire::Value::NestedTable& nested) const {
    return nested ? Packet::DictToString2(*nested, vocabulary, custom_types) : "null";
  }
  std::string operator()(const wire::Value::NestedDictionary& nested) const {
    if (!nested) return "null";
    std::string text = "{";
    for (const auto& [key, value] : *nested) {
      if (text.size() > 1) text += ", ";
      text += std::visit(*this, key.storage()) + ": " + std::visit(*this, value.storage());
    }
    return text + "}";
  }
  std::string operator()(const wire::Value::NestedList& nested) const {
    if (!nested) return "null";
    std::string text = "[";
    for (const auto& value : *nested) {
      if (text.size() > 1) text += ", ";
      text += std::visit(*this, value.storage());
    }
    return text + "]";
  }
};

}  // namespace

std::string Packet::DictToString2(const wire::Table& table) {
  return DictToString2(table, wire::PacketVocabulary::Shared(), wire::CustomTypeRegistry::Shared());
}

std::string Packet::DictToString2(const wire::Table& table, const wire::PacketVocabulary& vocabulary,
                                  const wire::CustomTypeRegistry& custom_types) {
  std::string run_code;
  try {
    const wire::Value* code = table.Find(5);
    if (!code) throw std::runtime_error("the table has no run code (key 5)");
    run_code = std::visit(Dumper{vocabulary, custom_types}, code->storage());
    if (const auto* text = code->As<std::string>()) run_code = *text;
    if (run_code.size() < 3)
      throw std::runtime_error(fmt::format("run code \"{}\" is shorter than 3", run_code));
    std::string family = run_code.substr(0, 3);
    std::string text = "{";
    for (const auto& [key, value] : table) {
      if (key < 10) {
        text += key < 8 ? kBaseKeyNames[key] : std::to_string(key);
      } else {
        if (!vocabulary.HasFamily(family)) {
          throw std::runtime_error(fmt::format("no key names for the family {}", family));
        }
        const std::string* name = vocabulary.KeyName(family, key);
        text += name ? *name : std::to_string(key);
      }
      text += ": ";
      bool masked = !value.IsNull() && vocabulary.IsMasked(run_code, key);
      text += masked ? std::string(kMask) : std::visit(Dumper{vocabulary, custom_types}, value.storage());
      text += ", ";
    }
    if (text.size() >= 3) text.resize(text.size() - 2);
    return text + "}";
  } catch (const std::exception& error) {
    return fmt::format("Log Packet {} Fail: {}", run_code, error.what());
  }
}

std::string Packet::ArrayToString(const std::vector<std::int16_t>& values) { return Join(values, false); }
std::string Packet::ArrayToString(const std::vector<std::int32_t>& values) { return Join(values, false); }
std::string Packet::ArrayToString(const std::vector<std::string>& values) { return Join(values, true); }

}  // namespace Network
