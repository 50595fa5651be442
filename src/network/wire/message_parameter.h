#pragma once
// The base of a translatable message part: the language it is shown in.
#include <string>

namespace GameProtocol::Protocol {

class MessageParameter {
 public:
  virtual ~MessageParameter() = default;
  std::string Language = "vn";
};

}  // namespace GameProtocol::Protocol
