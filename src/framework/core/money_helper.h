#pragma once
// Currency amounts as players read them in the current interface language
// (ClientConfig::Language::LANG): grouped digits ("7,654,321" in English,
// "7.654.321" in Vietnamese), short forms with thousand, million and billion
// suffixes ("1.5 K", "1,5 N"), the reading of a Vietnamese short form, and
// the local balance updates that tell the views to refresh. A language code
// without a suffix row uses the "en" row. Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace framework {

class MoneyHelper {
 public:
  using Suffixes = std::array<std::string_view, 4>;  // none, thousand, million, billion

  static constexpr std::string_view UNIT_CASH = "Xu";
  // Digit groups, at most two decimals, no leading zero: zero is the empty text.
  static constexpr std::string_view PATTERN_FORMAT = "#,###.##";
  static constexpr std::string_view CULTURE_VN = "vi-VN";
  static constexpr std::string_view CULTURE_US = "en-US";
  static const std::map<std::string, Suffixes, std::less<>>& MONEY_CHARACTER();
  // The same without the leading space, and without a row for "tw".
  static const std::map<std::string, Suffixes, std::less<>>& MONEY_CHARACTER_POKER();

  static std::string_view GetCulture(std::string_view lang);

  // The grouped amount; "0" for zero.
  static std::string FormatNumberAbsolute(int64_t number);
  static std::string FormatAbsoluteWithoutUnit(int64_t cash);
  // With " Xu", " silver", " gold" (the words from the Language table).
  static std::string FormatAbsolute(int64_t cash);
  static std::string FormatAbsoluteSilver(int64_t cash);
  static std::string FormatAbsoluteGold(int64_t cash);
  // Two decimals at most, the third cut off rather than rounded; "0" for zero.
  static std::string FormatFloat(float cash);

  // Below 1000 the plain digits, else the scaled amount and its suffix
  // (1239 gives "1.23 K", 7,654,321 "7.65 M").
  static std::string FormatRelativelyWithoutUnit(int64_t cash);
  // The same with the compact suffixes.
  static std::string FormatRelativelyWithoutUnitForCenter(int64_t cash);
  static std::string FormatRelatively(int64_t cash);
  static std::string FormatRelativelySilver(int64_t cash);
  static std::string FormatRelativelyGold(int64_t cash);
  // Reads a Vietnamese short form back: "1,5 Tr" gives 1,500,000, "5N" 5,000,
  // "2,05 Ty Xu" 2,050,000,000. Throws std::invalid_argument for any other
  // text and std::out_of_range beyond 64 bits.
  static int64_t FormatRelatively(std::string_view cash);

  // Each value of 0 or more replaces its cached balance, a negative one keeps
  // it; then one UiEvent::ChangeProfileData.
  static void UpdateMoney(int64_t coin, int64_t ruby, int64_t gem);
  // Replaces the balance, whatever the value, and posts the event.
  static void UpdateRuby(int64_t ruby);
  static void UpdateGem(int64_t gem);
};

}  // namespace framework
