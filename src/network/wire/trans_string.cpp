/*
 * Translates a text, rewrites its numbered places into fmt syntax and fills them with the
 * parameters. Nested texts go through the same steps first and enter the outer one as finished
 * strings. A text without parameters is returned before the rewriting, so doubled braces stay
 * doubled in it.
 */
#include "network/wire/trans_string.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include "engine/services/log.h"
#include "network/wire/translator.h"

namespace GameProtocol::Protocol {

namespace {

// A composite format ("{0}", "{1,-8}", "{2:D3}", "{3,6:F2}") as a format of
// our formatting library. Alignment pads to a width (negative: on the right);
// of the format strings, D (digits), F (fixed point) and X or x (hexadecimal)
// are understood. Anything else throws fmt::format_error.
std::string CompositeToFmt(std::string_view composite) {
  // For example, "{0,-8:F2}" is split into item 0, alignment -8 and style F2, and comes out as
  // "{0:<8.2f}".
  std::string out;
  for (std::size_t i = 0; i < composite.size(); ++i) {
    const char c = composite[i];
    if (c == '}') {
      // A doubled brace stays doubled, since fmt uses the same escape and will reduce it to one
      // itself.
      if (i + 1 < composite.size() && composite[i + 1] == '}') {
        out += "}}";
        ++i;
        continue;
      }
      throw fmt::format_error("unmatched '}'");
    }
    if (c != '{') {
      out += c;
      continue;
    }
    if (i + 1 < composite.size() && composite[i + 1] == '{') {
      out += "{{";
      ++i;
      continue;
    }
    const std::size_t end = composite.find('}', i);
    if (end == std::string_view::npos) throw fmt::format_error("unmatched '{'");
    std::string_view item = composite.substr(i + 1, end - i - 1);
    // Leaves i on the closing brace, and the loop's own step then moves past it.
    i = end;
    std::string_view style;
    // The style is cut off before the comma is looked for, so a comma after the colon belongs to
    // the style and is not taken for an alignment.
    if (auto colon = item.find(':'); colon != std::string_view::npos) {
      style = item.substr(colon + 1);
      item = item.substr(0, colon);
    }
    std::string_view alignment;
    if (auto comma = item.find(','); comma != std::string_view::npos) {
      alignment = item.substr(comma + 1);
      item = item.substr(0, comma);
    }
    // Automatic numbering is refused: "{}" is valid for fmt but has no number here, so it throws.
    if (item.empty() || item.find_first_not_of("0123456789") != std::string_view::npos)
      throw fmt::format_error("a place needs its number");
    std::string format;
    if (!alignment.empty()) {
      const bool left = alignment.front() == '-';
      std::string_view width = left ? alignment.substr(1) : alignment;
      if (width.empty() || width.find_first_not_of("0123456789") != std::string_view::npos)
        throw fmt::format_error("a bad alignment");
      // The direction is always written out, because fmt by itself would align strings left and
      // numbers right.
      format += left ? '<' : '>';
      format += width;
    }
    if (!style.empty()) {
      const char kind = style.front();
      std::string_view digits = style.substr(1);
      if (digits.find_first_not_of("0123456789") != std::string_view::npos)
        throw fmt::format_error("a bad precision");
      if (kind == 'D' || kind == 'd') {
        // "{2:D3}" becomes "{2:03}", which prints 7 as 007.
        if (alignment.empty() && !digits.empty()) format += fmt::format("0{}", digits);
      } else if (kind == 'F' || kind == 'f') {
        // F without digits means two decimals, so 1.5 prints as 1.50.
        format += fmt::format(".{}f", digits.empty() ? "2" : digits);
      } else if (kind == 'X' || kind == 'x') {
        if (alignment.empty() && !digits.empty()) format += fmt::format("0{}", digits);
        format += kind;
      } else {
        throw fmt::format_error(fmt::format("the format '{}' is not understood", style));
      }
    }
    out += '{';
    out += item;
    if (!format.empty()) out += ':' + format;
    out += '}';
  }
  return out;
}

}  // namespace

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
            // A null nested text still adds an argument, an empty string; skipping it would shift
            // every later parameter to a lower number. The store keeps its own copy of a
            // std::string, so passing a temporary is fine.
            arguments.push_back(value ? value->Translate(language) : std::string());
          } else {
            arguments.push_back(value);
          }
        },
        parameter);
  }
  // Covers both steps: a place that CompositeToFmt refuses, and one that fmt refuses, such as {2}
  // with two parameters or F2 on a string.
  try {
    return fmt::vformat(CompositeToFmt(format), arguments);
  } catch (const fmt::format_error& error) {
    engine::Log::Error("a", "\"{}\" does not take its parameters: {}", format, error.what());
    return format;
  }
}

}  // namespace GameProtocol::Protocol
