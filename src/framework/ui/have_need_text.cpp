/*
 * Builds a rich-text string whose colour tag wraps only the held amount, with both numbers grouped
 * by thousands.
 */
#include "framework/ui/have_need_text.h"

#include <fmt/format.h>

#include "engine/services/number_format.h"

namespace framework {
namespace {

std::string Grouped(int64_t value) {
  std::string text = engine::NumberFormat::Format(value, "#,##0", engine::NumberCulture::ByName("en-US"));
  return text;
}

}  // namespace

std::string HaveNeedText::Format(int64_t have, int64_t need) {
  // Equal amounts count as enough, so 30/30 is green and 1,200/1,500 is ruby.
  const char* colour = Enough(have, need) ? "#6FDC4A" : "#FF4D6D";
  return fmt::format("<color={}>{}</color>/{}", colour, Grouped(have), Grouped(need));
}

}  // namespace framework
