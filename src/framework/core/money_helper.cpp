/*
 * Formats money amounts for display, reads short amounts back into numbers, and stores new
 * balances. The full forms print the whole number, while the relative forms go through ShortForm,
 * which picks a scale and a suffix from one of two tables. The language is read at each call, so a
 * change of language affects the next text produced. Parsing and its arithmetic throw on malformed
 * or overflowing input, and the balance updates end by posting a profile change so that views
 * refresh.
 */
#include "framework/core/money_helper.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/services/number_format.h"
#include "framework/config/client_language.h"
#include "framework/config/user_info.h"
#include "framework/core/framework_hooks.h"
#include "framework/core/language.h"

namespace framework {
namespace {

using Table = std::map<std::string, MoneyHelper::Suffixes, std::less<>>;

engine::NumberCulture CurrentCulture() {
  return engine::NumberCulture::ByName(MoneyHelper::GetCulture(ClientConfig::Language::LANG()));
}

// A language without a row uses "en", so each table must have that row. The table for the centre
// has no "tw" and relies on this.
const MoneyHelper::Suffixes& Row(const Table& table) {
  auto found = table.find(ClientConfig::Language::LANG());
  return found != table.end() ? found->second : table.at("en");
}

// Amounts below 1000, negative ones included, are printed as plain digits without a suffix. For
// 1,239,999 the whole thousands are 1239, scaled to 1.239; FormatFloat cuts that to two decimals,
// 1.23, and suffix 2 marks millions.
std::string ShortForm(int64_t cash, const Table& table) {
  if (cash < 1000) return std::to_string(cash);
  const auto& suffixes = Row(table);
  float scaled = 0;
  size_t index = 0;
  if (cash <= 999'999) {
    scaled = static_cast<float>(cash) / 1000.0f;
    index = 1;
  } else if (cash <= 999'999'999) {
    // The whole thousands only: the short form cuts, it never rounds up.
    scaled = static_cast<float>(cash / 1000) / 1000.0f;  // NOLINT(bugprone-integer-division)
    // Up to here the count of thousandths is at most 999,999, which a float can hold exactly.
    index = 2;
  } else {
    scaled = static_cast<float>(cash / 1'000'000) / 1000.0f;  // NOLINT(bugprone-integer-division)
    index = 3;
  }
  return MoneyHelper::FormatFloat(scaled) + std::string(suffixes[index]);
}

std::string_view Trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

int64_t ParseWhole(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts a minus sign but not a plus, so a plus is removed by hand.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int64_t value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error == std::errc::result_out_of_range)
    throw std::out_of_range(fmt::format("'{}' is beyond 64 bits", text));
  // Text left over after the digits is an error too: "15K" is rejected, not read as 15.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) {
    throw std::invalid_argument(fmt::format("'{}' is not a whole number", text));
  }
  return value;
}

// The builtins report overflow instead of running into signed overflow, which is undefined in C++.
int64_t Checked(int64_t a, int64_t b, bool multiply) {
  int64_t result = 0;
  bool overflow = multiply ? __builtin_mul_overflow(a, b, &result) : __builtin_add_overflow(a, b, &result);
  if (overflow) throw std::out_of_range("the amount is beyond 64 bits");
  return result;
}

// The part must not be empty, since an empty one is always found and the loop would not end. Each
// search restarts at the beginning, so a match formed by joining the two sides of a cut is removed
// as well.
std::string RemoveAll(std::string_view text, std::string_view part) {
  std::string result(text);
  for (auto at = result.find(part); at != std::string::npos; at = result.find(part))
    result.erase(at, part.size());
  return result;
}

void PostProfileChanged() { FrameworkHooks::PostUiEvent(UiEvent::ChangeProfileData); }

}  // namespace

// Suffixes are indexed by powers of a thousand, 1 to 3 for thousands, millions and billions. These
// carry their own leading space; those of the other table do not.
const Table& MoneyHelper::MONEY_CHARACTER() {
  static const Suffixes latin{"", " K", " M", " B"};
  static const Table table{{"vn", {"", " N", " Tr", " Ty"}},
                           {"en", latin},
                           {"th", latin},
                           {"cn", latin},
                           {"id", latin},
                           {"tw", latin}};
  return table;
}

const Table& MoneyHelper::MONEY_CHARACTER_POKER() {
  static const Suffixes latin{"", "K", "M", "B"};
  static const Table table{
      {"vn", {"", "N", "Tr", "Ty"}}, {"en", latin}, {"th", latin}, {"cn", latin}, {"id", latin}};
  return table;
}

std::string_view MoneyHelper::GetCulture(std::string_view lang) {
  return lang == "vn" ? CULTURE_VN : CULTURE_US;
}

std::string MoneyHelper::FormatNumberAbsolute(int64_t number) {
  std::string text = engine::NumberFormat::Format(number, PATTERN_FORMAT, CurrentCulture());
  return text.empty() ? "0" : text;
}

std::string MoneyHelper::FormatAbsoluteWithoutUnit(int64_t cash) { return FormatNumberAbsolute(cash); }

std::string MoneyHelper::FormatAbsolute(int64_t cash) {
  return FormatNumberAbsolute(cash) + " " + std::string(UNIT_CASH);
}

std::string MoneyHelper::FormatAbsoluteSilver(int64_t cash) {
  return FormatNumberAbsolute(cash) + " " + Language::GetKey("silver");
}

std::string MoneyHelper::FormatAbsoluteGold(int64_t cash) {
  return FormatNumberAbsolute(cash) + " " + Language::GetKey("gold");
}

std::string MoneyHelper::FormatFloat(float cash) {
  // Two decimals would round the third up; taking 0.005 off first cuts it.
  double thousandths = std::nearbyint(static_cast<double>(cash * 1000.0f));
  // With 1.239 the count is 1239 and its last digit 9, so 1.234 is formatted and rounds to 1.23.
  // With 1.234 the last digit is 4, which rounds down unaided.
  if (std::fmod(thousandths, 10.0) > 4) cash -= 0.005f;
  std::string text =
      engine::NumberFormat::Format(static_cast<double>(cash), PATTERN_FORMAT, CurrentCulture());
  return text.empty() ? "0" : text;
}

std::string MoneyHelper::FormatRelativelyWithoutUnit(int64_t cash) {
  return ShortForm(cash, MONEY_CHARACTER());
}

std::string MoneyHelper::FormatRelativelyWithoutUnitForCenter(int64_t cash) {
  return ShortForm(cash, MONEY_CHARACTER_POKER());
}

std::string MoneyHelper::FormatRelatively(int64_t cash) {
  return FormatRelativelyWithoutUnit(cash) + " " + std::string(UNIT_CASH);
}

std::string MoneyHelper::FormatRelativelySilver(int64_t cash) {
  return FormatRelativelyWithoutUnit(cash) + " " + Language::GetKey("silver");
}

std::string MoneyHelper::FormatRelativelyGold(int64_t cash) {
  return FormatRelativelyWithoutUnit(cash) + " " + Language::GetKey("gold");
}

// Reads amounts such as "1.5 Tr" back into a number. Only the "vn" suffixes are understood; text
// with none of them must be a whole number once its separators are removed, so "12,345" gives
// 12345.
int64_t MoneyHelper::FormatRelatively(std::string_view cash) {
  std::string text = RemoveAll(cash, UNIT_CASH);
  std::string whole_part, fraction_part;  // around the last separator
  for (size_t at = 0; at < text.size(); ++at) {
    if (text[at] != ',' && text[at] != '.') continue;
    // Later separators overwrite earlier ones, so the split ends up at the last one. For "1.5 Tr"
    // the parts are "1" and "5Tr".
    whole_part = text.substr(0, at);
    fraction_part = RemoveAll(RemoveAll(text.substr(at + 1), " "), "\t");
  }
  std::string digits = RemoveAll(RemoveAll(RemoveAll(RemoveAll(text, ","), "."), " "), "\t");
  int64_t unit = 0;
  size_t suffix = 0;
  auto ends_with = [&](std::string_view end) {
    return digits.size() >= end.size() && digits.compare(digits.size() - end.size(), end.size(), end) == 0;
  };
  if (ends_with("N")) {
    unit = 1000;
    suffix = 1;
  } else if (ends_with("Tr")) {
    unit = 1'000'000;
    suffix = 2;
  } else if (ends_with("Ty")) {
    unit = 1'000'000'000;
    suffix = 2;
  } else {
    return ParseWhole(digits);
  }
  // Without a split, "15 Tr" is simply 15 times the unit.
  if (whole_part.empty() || fraction_part.empty()) {
    return Checked(unit, ParseWhole(std::string_view(digits).substr(0, digits.size() - suffix)), true);
  }
  // This keeps the unsigned subtraction below from wrapping round.
  if (fraction_part.size() < suffix)
    throw std::invalid_argument(fmt::format("'{}' is not a short amount", cash));
  size_t fraction_digits = fraction_part.size() - suffix;
  // Ten to the 18th is the largest power of ten that fits in 64 signed bits.
  if (fraction_digits > 18) throw std::out_of_range(fmt::format("'{}' has too many decimals", cash));
  int64_t scale = 1;
  for (size_t i = 0; i < fraction_digits; ++i) scale *= 10;
  int64_t whole = Checked(ParseWhole(whole_part), unit, true);
  // For "1.5 Tr" the scale is 10, so the fraction is 100,000 times 5, and the sum with the whole
  // part is 1,500,000.
  int64_t fraction =
      Checked(unit / scale, ParseWhole(std::string_view(fraction_part).substr(0, fraction_digits)), true);
  return Checked(whole, fraction, false);
}

// A negative argument leaves that balance as it is: (-1, 50, -1) sets only the ruby. The event is
// posted once, after all the balances are stored, so listeners see them together.
void MoneyHelper::UpdateMoney(int64_t coin, int64_t ruby, int64_t gem) {
  if (coin >= 0) ClientConfig::UserInfo::SetCOIN(coin);
  if (ruby >= 0) ClientConfig::UserInfo::SetRUBY(ruby);
  if (gem >= 0) ClientConfig::UserInfo::SetGEM(gem);
  PostProfileChanged();
}

// Unlike UpdateMoney, this stores the value whatever its sign, as UpdateGem does.
void MoneyHelper::UpdateRuby(int64_t ruby) {
  ClientConfig::UserInfo::SetRUBY(ruby);
  PostProfileChanged();
}

void MoneyHelper::UpdateGem(int64_t gem) {
  ClientConfig::UserInfo::SetGEM(gem);
  PostProfileChanged();
}

}  // namespace framework
