#include "network/wire/message_json_serializer.h"

#include <nlohmann/json.hpp>

#include "network/wire/custom_type_registry.h"
#include "network/wire/table.h"

namespace GameProtocol::Protocol {
namespace {

nlohmann::json ToJson(const wire::Value& value) {
  struct Visitor {
    nlohmann::json operator()(wire::Value::Null) const { return nullptr; }
    nlohmann::json operator()(std::uint8_t v) const { return v; }
    nlohmann::json operator()(bool v) const { return v; }
    nlohmann::json operator()(std::int16_t v) const { return v; }
    nlohmann::json operator()(std::int32_t v) const { return v; }
    nlohmann::json operator()(std::int64_t v) const { return v; }
    nlohmann::json operator()(float v) const { return v; }
    nlohmann::json operator()(const std::string& v) const { return v; }
    nlohmann::json operator()(const std::vector<std::int16_t>& v) const { return v; }
    nlohmann::json operator()(const std::vector<std::int32_t>& v) const { return v; }
    nlohmann::json operator()(const std::vector<std::string>& v) const { return v; }
    static nlohmann::json Record(std::uint8_t code, const wire::Bytes& body) {
      const auto* entry = wire::CustomTypeRegistry::Shared().Find(code);
      return entry ? nlohmann::json(entry->describe(body)) : nlohmann::json(nullptr);
    }
    nlohmann::json operator()(const wire::Custom& v) const { return Record(v.code, v.body); }
    nlohmann::json operator()(const wire::CustomArray& v) const {
      nlohmann::json array = nlohmann::json::array();
      for (const auto& body : v.bodies) array.push_back(Record(v.code, body));
      return array;
    }
    nlohmann::json operator()(const wire::Value::NestedTable&) const { return nullptr; }
    nlohmann::json operator()(const wire::Value::NestedDictionary&) const { return nullptr; }
    nlohmann::json operator()(const wire::Value::NestedList&) const { return nullptr; }
  };
  return std::visit(Visitor{}, value.storage());
}

}  // namespace

std::string MesssageJsonSerializer::WriteJson(const MessageBase& message) {
  wire::Table table = message.ToDictionary();
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const wire::FieldInfo& field : message.Info().fields) {
    const wire::Value* value = table.Find(field.key);
    object[std::string(field.name)] = value ? ToJson(*value) : nullptr;
  }
  return object.dump();
}

std::string TransStringJsonSerializer::WriteJson(const TransString& text, const std::string& language) {
  return nlohmann::json(text.Translate(language)).dump();
}

}  // namespace GameProtocol::Protocol
