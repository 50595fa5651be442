#pragma once
// A text that is translated when it is shown: a format with numbered places
// ({0}, {1}, ...) and the parameters that fill them, of which a parameter
// may itself be a TransString, translated into the same language first.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "network/wire/message_parameter.h"

namespace GameProtocol::Protocol {

class TransString : public MessageParameter {
 public:
  using Parameter = std::variant<std::string, std::int64_t, double, std::shared_ptr<const TransString>>;

  TransString() = default;
  TransString(std::string format) : Format(std::move(format)) {}  // NOLINT(google-explicit-constructor)
  TransString(std::string format, std::vector<Parameter> parameters)
      : Format(std::move(format)), Parameters(std::move(parameters)) {}

  // The parameter list itself is shared by the copy, not copied.
  std::shared_ptr<TransString> ShallowCopy() const { return std::make_shared<TransString>(*this); }

  // Empty for an empty format; the format unchanged for an empty language;
  // otherwise the translated format (or the format itself when no translator
  // knows it) with the parameters put in. A format that does not take its
  // parameters is logged and returned without them.
  std::string Translate(const std::string& language) const;
  operator std::string() const { return Translate(Language); }  // NOLINT(google-explicit-constructor)

  std::string Format;
  std::optional<std::vector<Parameter>> Parameters;
};

}  // namespace GameProtocol::Protocol
