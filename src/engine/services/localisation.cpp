/*
 * Loads one language's key-to-text table from a JSON file and looks texts up in it. SetLanguage
 * builds the new table aside and moves it in once the whole file has passed, so a failed load
 * leaves the language, its texts and the warning record untouched; it then calls the listeners.
 * Term reads that table and records missing keys in a set that each successful load empties.
 * Listeners sit in a shared table by id, which subscriptions reach through a weak pointer.
 */
#include "engine/services/localisation.h"

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/services/log.h"
#include "engine/services/owner_only_file.h"
#include "engine/services/paths.h"

namespace engine {
namespace {

// "COMMON_BUTTON_OK" and "A1" pass; "1A", "_A" and "Ok" do not. The empty test comes first because
// front() needs a character.
bool IsTermKey(std::string_view key) {
  if (key.empty() || key.front() < 'A' || key.front() > 'Z') return false;
  return std::all_of(key.begin(), key.end(), [](char symbol) {
    return (symbol >= 'A' && symbol <= 'Z') || (symbol >= '0' && symbol <= '9') || symbol == '_';
  });
}

int LineOf(std::string_view text, size_t byte) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(byte, text.size()), '\n'));
}

}  // namespace

Localisation::Localisation(std::filesystem::path folder) : folder_(std::move(folder)) {}

Localisation& Localisation::Game() {
  static Localisation game(Paths::AssetsFolder() / "lang");
  return game;
}

bool Localisation::SetLanguage(std::string_view name) {
  auto file = folder_ / (std::string(name) + ".json");
  // A name is a file name in the language folder, never a path.
  if (name.empty() || name.find('/') != std::string_view::npos || name.front() == '.') {
    Log::Error("Localisation", "\"{}\" is not a language name", name);
    return false;
  }
  auto contents = OwnerOnlyFile::Read(file);
  if (!contents) {
    Log::Error("Localisation", "{}: no such language file", file.string());
    return false;
  }
  std::map<std::string, std::string, std::less<>> terms;
  try {
    auto document = nlohmann::json::parse(*contents);
    if (!document.is_object()) {
      Log::Error("Localisation", "{}:1: the file must hold one object of term keys to texts", file.string());
      return false;
    }
    for (const auto& [key, text] : document.items()) {
      // One value of another kind, such as a number, rejects the whole file.
      if (!text.is_string()) {
        Log::Error("Localisation", "{}: the term {} is not a text", file.string(), key);
        return false;
      }
      // A badly formed key only earns a warning; its text is stored and can be found.
      if (!IsTermKey(key))
        Log::Warning("Localisation", "{}: the key \"{}\" is not in upper snake case", file.string(), key);
      terms[key] = text.get<std::string>();
    }
  } catch (const nlohmann::json::parse_error& error) {
    Log::Error("Localisation", "{}:{}: {}", file.string(), LineOf(*contents, error.byte), error.what());
    return false;
  }
  // The state changes before any listener runs, so a listener that calls Term gets the new texts.
  language_ = std::string(name);
  terms_ = std::move(terms);
  warned_.clear();
  // Listeners may come and go while being told: call those present now that are still there.
  std::vector<int> present;
  // A second owner keeps the listener table alive even if a listener destroys this object.
  auto listeners = listeners_;
  // Ids only grow, so map order is subscription order, and a listener added during the loop is not
  // among these ids and waits for the next change.
  for (const auto& [id, listener] : listeners->by_id) present.push_back(id);
  for (int id : present) {
    auto found = listeners->by_id.find(id);
    if (found == listeners->by_id.end()) continue;
    auto listener = found->second;  // a copy, in case the listener ends its own subscription
    listener();
  }
  return true;
}

std::vector<std::string> Localisation::Languages() const {
  std::vector<std::string> names;
  std::error_code error;
  // With the error code, a folder that cannot be opened yields no entries, hence an empty list.
  for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
    if (entry.path().extension() == ".json") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string Localisation::Term(std::string_view key) const {
  auto found = terms_.find(key);
  if (found != terms_.end()) return found->second;
  // insert() reports true only the first time a key is added, which limits the warning to one a
  // key until the next load.
  if (warned_.insert(std::string(key)).second) {
    Log::Warning("Localisation", "no term {} in {}", key,
                 language_.empty() ? "(no language set)" : language_);
  }
  return std::string(key);
}

bool Localisation::HasTerm(std::string_view key) const { return terms_.find(key) != terms_.end(); }

std::vector<std::string> Localisation::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(terms_.size());
  for (const auto& [key, text] : terms_) keys.push_back(key);
  return keys;
}

Subscription Localisation::OnLanguageChanged(std::function<void()> listener) {
  int id = listeners_->next++;
  listeners_->by_id.emplace(id, std::move(listener));
  // The weak pointer makes ending a subscription harmless after the table is gone.
  return Subscription([weak = std::weak_ptr(listeners_), id] {
    if (auto listeners = weak.lock()) listeners->by_id.erase(id);
  });
}

}  // namespace engine
