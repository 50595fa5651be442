#pragma once
// The texts the player reads, by term key (upper snake case, "COMMON_BUTTON_OK"),
// in the current language. Each language is one JSON object of keys to texts
// in the language folder, named after the language: "English.json",
// "Vietnamese.json". A missing term shows as its key, with one warning a key,
// so that a test can find raw keys on screen. Main thread only.
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/services/subscription.h"

namespace engine {

class Localisation {
 public:
  // Reads languages from `folder`; none is current until SetLanguage.
  explicit Localisation(std::filesystem::path folder);

  // The game's texts, from "lang" in Paths::AssetsFolder(), made on first use.
  static Localisation& Game();

  // Makes `name` ("English") current and tells the listeners, also when it
  // was current already (its file is read again). False, with an error naming
  // the file (and line), when it cannot be read; the current language stays.
  bool SetLanguage(std::string_view name);
  const std::string& Language() const { return language_; }
  // The names of the language files present, sorted.
  std::vector<std::string> Languages() const;

  // The text of `key` in the current language, or the key itself.
  std::string Term(std::string_view key) const;
  bool HasTerm(std::string_view key) const;
  // Every key of the current language, sorted (for the asset checks).
  std::vector<std::string> Keys() const;

  // Runs `listener` after every SetLanguage that succeeded, until the
  // subscription ends. Listeners may subscribe and end subscriptions, their
  // own included, while being told.
  [[nodiscard]] Subscription OnLanguageChanged(std::function<void()> listener);

 private:
  std::filesystem::path folder_;
  std::string language_;
  std::map<std::string, std::string, std::less<>> terms_;
  mutable std::set<std::string, std::less<>> warned_;  // keys reported missing in this language
  // Shared with the subscriptions, so that one may outlive this table.
  struct Listeners {
    int next = 0;
    std::map<int, std::function<void()>> by_id;
  };
  std::shared_ptr<Listeners> listeners_ = std::make_shared<Listeners>();
};

}  // namespace engine
