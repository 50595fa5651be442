#pragma once
// The player's stored settings: whole numbers, decimals and texts by key. A
// write is readable at once and reaches the disk at the next Save(), which the
// engine also calls when the game is paused and when it quits. Kept in one JSON
// file, written atomically and owner-only; a damaged file is set aside with one
// warning and the game starts with empty preferences. Main thread only.
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class Preferences {
 public:
  // Reads `file` when it exists.
  explicit Preferences(std::filesystem::path file);

  // The player's preferences, "preferences.json" in Paths::PlayerFolder(),
  // opened on first use.
  static Preferences& Player();
  // Saves and forgets the player's preferences, so that the next Player()
  // reads them again (after the player's folder changed, or at quit).
  static void ClosePlayer();

  // A key holds one type at a time; reading it as another type gives the fallback.
  int32_t GetInt(std::string_view key, int32_t fallback = 0) const;
  float GetFloat(std::string_view key, float fallback = 0.0f) const;
  std::string GetText(std::string_view key, std::string_view fallback = {}) const;
  void SetInt(std::string_view key, int32_t value);
  // Not-a-number and infinities cannot be stored; they are refused with an error.
  void SetFloat(std::string_view key, float value);
  void SetText(std::string_view key, std::string_view value);
  bool Has(std::string_view key) const;
  void Delete(std::string_view key);

  // Writes the file when something changed since the last save. False, with the
  // reason logged, when the write failed; the values stay and a later Save() retries.
  bool Save();
  bool HasUnsavedChanges() const { return unsaved_; }
  const std::filesystem::path& File() const { return file_; }

 private:
  using Value = std::variant<int32_t, float, std::string>;
  void Load();

  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> values_;
  // Sections of the file this version does not know (from a later one), as
  // JSON text, written back unchanged.
  std::map<std::string, std::string> other_sections_;
  bool unsaved_ = false;
};

}  // namespace engine
