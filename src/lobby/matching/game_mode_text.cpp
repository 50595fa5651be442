/*
 * Cuts a mode's description by UTF-8 characters into a head and a name, then builds the rich-text
 * labels from those two parts and looks for "flag" in the name alone.
 */
#include "lobby/matching/game_mode_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/services/utf8.h"

namespace lobby {
namespace {

constexpr size_t kHeadCharacters = 4;
// The head, the separator, and at least one character of the name.
constexpr size_t kShortest = kHeadCharacters + 1;

}  // namespace

GameModeText GameModeText::Split(std::string_view description) {
  using engine::Utf8;
  // Below five characters the whole text becomes the head and the name stays empty, so IsFlag is
  // false for it.
  if (Utf8::Length(description) < kShortest) return {std::string(description), {}};
  // "1vs3 Capture Flag" gives "1vs3" and "Capture Flag"; the character at index 4 is dropped
  // whatever it is.
  return {Utf8::Left(description, kHeadCharacters), Utf8::Cut(description, kShortest)};
}

std::string GameModeText::SlotLabel() const {
  return fmt::format("{}\n<color=#2c4993>{}</color>", head, name);
}

std::string GameModeText::GuideTitle() const {
  return fmt::format("{} <color=#40150C>{}</color>", head, name);
}

bool GameModeText::IsFlag() const {
  std::string lower = name;
  // The lambda takes unsigned char because std::tolower is undefined for negative values, which
  // the bytes of non-ASCII text can be where char is signed.
  std::ranges::transform(lower, lower.begin(),
                         [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.find("flag") != std::string::npos;
}

}  // namespace lobby
