#pragma once
// The hook through which a TransString finds the text of its format in a
// language. None is installed unless someone sets Translator; without one a
// TransString uses its format as it stands.
#include <string>

namespace GameProtocol::Protocol {

class ITranslator {
 public:
  virtual ~ITranslator() = default;
  // The format's text in `language`; empty for none.
  virtual std::string Loc(const std::string& source, const std::string& language) = 0;

  // The process-wide translator, or nullptr. Not owned.
  static inline ITranslator* Translator = nullptr;
};

}  // namespace GameProtocol::Protocol
