#pragma once
// The interface language: a code kept in the preference "lang", of which "en"
// and "vn" name a language of the localisation table (English, Vietnamese).
// Any other code is kept as it is and shows the English texts. Every change
// posts UiEvent::ChangeLanguage. Main thread only.
#include <string>
#include <string_view>

#include "framework/config/client_config.h"

namespace engine {
class Localisation;
}

namespace framework {

class ClientConfig::Language {
 public:
  static constexpr std::string_view EN = "en";
  static constexpr std::string_view VN = "vn";
  static constexpr std::string_view CN = "cn";
  static constexpr std::string_view TH = "th";
  static constexpr std::string_view ID = "id";
  static constexpr std::string_view TW = "tw";

  // The code from the preference ("en" when absent), applied to the table.
  static void InitLanguage();

  static const std::string& LANG();
  // Stores and saves the code, applies it to the table and posts the event.
  static void SetLANG(std::string_view code);

  // The table's language name of `code`: "English" for "en" and for every
  // code without a name of its own.
  static std::string_view TableName(std::string_view code);

  // The table the code applies to; the game's own unless set (by a test).
  static void SetLocalisation(engine::Localisation* texts);
  static engine::Localisation& Table();

 private:
  friend class ClientConfig;
  static void Forget();
};

}  // namespace framework
