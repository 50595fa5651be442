#include "network/wire/trans_string.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/services/log.h"
#include "network/wire/translator.h"

namespace GameProtocol::Protocol {

std::string TransString::Translate(const std::string& language) const {
  if (Format.empty()) return {};
  if (language.empty()) return Format;
  std::string format;
  // No translator installed means no translation, not a failure.
  if (ITranslator::Translator) format = ITranslator::Translator->Loc(Format, language);
  if (format.empty()) format = Format;
  if (!Parameters || Parameters->empty()) return format;
  fmt::dynamic_format_arg_store<fmt::format_context> arguments;
  for (const Parameter& parameter : *Parameters) {
    std::visit(
        [&](const auto& value) {
          using T = std::decay_t<decltype(value)>;
          if constexpr (std::is_same_v<T, std::shared_ptr<const TransString>>) {
            arguments.push_back(value ? value->Translate(language) : std::string());
          } else {
            arguments.push_back(value);
          }
        },
        parameter);
  }
  try {
    return fmt::vformat(format, arguments);
  } catch (const fmt::format_error& error) {
    engine::Log::Error("a", "\"{}\" does not take its parameters: {}", format, error.what());
    return format;
  }
}

}  // namespace GameProtocol::Protocol
