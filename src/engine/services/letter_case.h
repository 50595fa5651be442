#pragma once
// Upper and lower case by Unicode character, for the scripts the game's
// players write: Latin with its extensions (Vietnamese included: ư to Ư,
// đ to Đ, ạ to Ạ), Greek and Cyrillic. Other characters keep their form. No
// installed locale is consulted, so the result is the same on every machine.
#include <string>
#include <string_view>

namespace engine {

class LetterCase {
 public:
  static char32_t Upper(char32_t character);
  static char32_t Lower(char32_t character);
  static std::string Upper(std::string_view text);
  static std::string Lower(std::string_view text);
  // First character upper case, the rest lower case (a tab's name when not chosen).
  static std::string Capitalise(std::string_view text);
};

}  // namespace engine
