#pragma once
// JSON forms of a message (one member per keyed property, by name) and of a
// translatable text (its translation, as a JSON string). Reading either back
// is not supported and fails.
#include <stdexcept>
#include <string>
#include <type_traits>

#include "network/wire/message_base.h"
#include "network/wire/trans_string.h"

namespace GameProtocol::Protocol {

struct MesssageJsonSerializer {
  // A JSON object; records appear as their text form, null values as null.
  static std::string WriteJson(const MessageBase& message);
  [[noreturn]] static void ReadJson(const std::string&) {
    throw std::logic_error("not use Serialize for MesssageBase");
  }
  template <class T>
  static constexpr bool CanConvert() {
    return std::is_base_of_v<MessageBase, T> && !std::is_same_v<MessageBase, T>;
  }
};

struct TransStringJsonSerializer {
  static std::string WriteJson(const TransString& text, const std::string& language);
  [[noreturn]] static void ReadJson(const std::string&) {
    throw std::logic_error("not use Serialize for TransString");
  }
  template <class T>
  static constexpr bool CanConvert() {
    return std::is_base_of_v<TransString, T>;
  }
};

}  // namespace GameProtocol::Protocol
