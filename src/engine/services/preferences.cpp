/*
 * Keeps the settings in memory as one map from key to typed value and moves them to and from a
 * JSON file with one section a type. The constructor loads; the getters and setters touch only the
 * map, and a change raises the unsaved flag that Save() checks and clears. Loading is all or
 * nothing: one bad entry sets the whole file aside and leaves the maps empty. Player() and
 * ClosePlayer() share a single instance made on demand.
 */
#include "engine/services/preferences.h"

#include <cmath>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>

#include "engine/services/log.h"
#include "engine/services/owner_only_file.h"
#include "engine/services/paths.h"

namespace engine {
namespace {

// The file holds one object a type, so that a decimal that happens to be whole
// reads back as a decimal: {"ints": {...}, "floats": {...}, "texts": {...}}.
constexpr const char* kInts = "ints";
constexpr const char* kFloats = "floats";
constexpr const char* kTexts = "texts";

// The slot is empty until Player() fills it and again after ClosePlayer(), so a reference from
// Player() must not be kept past that call.
std::unique_ptr<Preferences>& PlayerSlot() {
  static std::unique_ptr<Preferences> player;
  return player;
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) { Load(); }

Preferences& Preferences::Player() {
  auto& player = PlayerSlot();
  if (!player) player = std::make_unique<Preferences>(Paths::PlayerFolder() / "preferences.json");
  return *player;
}

void Preferences::ClosePlayer() {
  auto& player = PlayerSlot();
  if (!player) return;
  player->Save();
  player.reset();
}

void Preferences::Load() {
  auto contents = OwnerOnlyFile::Read(file_);
  if (!contents) return;
  using nlohmann::json;
  // Filled first and moved into the members only at the end, so that a fault halfway leaves no
  // half-read settings behind.
  std::map<std::string, Value, std::less<>> loaded;
  std::map<std::string, std::string> other_sections;
  std::string fault;
  try {
    auto document = json::parse(*contents);
    if (!document.is_object()) throw std::runtime_error("not a JSON object");
    for (const auto& [key, value] : document.items()) {
      bool known = key == kInts || key == kFloats || key == kTexts;
      if (known && !value.is_object()) throw std::runtime_error("\"" + key + "\" is not a JSON object");
      if (key == kInts) {
        for (const auto& [name, number] : value.items()) {
          // The type test comes first, so a text or 1.5 is refused before any conversion.
          // 3000000000 is whole but above 2147483647, so it is refused as well.
          bool fits = number.is_number_integer() &&
                      number.get<int64_t>() >= std::numeric_limits<int32_t>::min() &&
                      number.get<int64_t>() <= std::numeric_limits<int32_t>::max();
          if (!fits) throw std::runtime_error("\"" + name + "\" is not a 32-bit whole number");
          loaded[name] = number.get<int32_t>();
        }
      } else if (key == kFloats) {
        for (const auto& [name, number] : value.items()) {
          // Tested as a float, the type that is kept, rather than as the wider number read from
          // the file.
          if (!number.is_number() || !std::isfinite(number.get<float>())) {
            throw std::runtime_error("\"" + name + "\" is not a finite number");
          }
          loaded[name] = number.get<float>();
        }
      } else if (key == kTexts) {
        // A value that is not a text makes get() throw, which ends in the same handler as the
        // explicit faults.
        for (const auto& [name, text] : value.items()) loaded[name] = text.get<std::string>();
      }
      // Kept as text so that Save() can put the section back; the three known names never get in
      // here, so it cannot overwrite them.
      if (!known) other_sections[key] = value.dump();
    }
  } catch (const std::exception& error) {
    fault = error.what();
  }
  if (!fault.empty()) {
    // The file has been moved away and unsaved_ is still false, so no new file is written until a
    // setting changes.
    OwnerOnlyFile::SetAside(file_, fault);
    return;
  }
  values_ = std::move(loaded);
  other_sections_ = std::move(other_sections);
}

int32_t Preferences::GetInt(std::string_view key, int32_t fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  // get_if gives null when the key holds another type, which leads to the fallback instead of an
  // exception.
  auto* value = std::get_if<int32_t>(&found->second);
  return value ? *value : fallback;
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return fallback;
  auto* value = std::get_if<float>(&found->second);
  return value ? *value : fallback;
}

std::string Preferences::GetText(std::string_view key, std::string_view fallback) const {
  auto found = values_.find(key);
  if (found == values_.end()) return std::string(fallback);
  auto* value = std::get_if<std::string>(&found->second);
  return value ? *value : std::string(fallback);
}

void Preferences::SetInt(std::string_view key, int32_t value) {
  // Replaces the old value whatever its type: after SetInt("volume", 3), SetFloat("volume", 0.5f)
  // leaves only the decimal.
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void Preferences::SetFloat(std::string_view key, float value) {
  // JSON has no such numbers: the library would write null, and the next Load() would then reject
  // the whole file.
  if (!std::isfinite(value)) {
    Log::Error("Preferences", "\"{}\" cannot be stored: {} is not a finite number", key, value);
    return;
  }
  values_.insert_or_assign(std::string(key), value);
  unsaved_ = true;
}

void Preferences::SetText(std::string_view key, std::string_view value) {
  values_.insert_or_assign(std::string(key), std::string(value));
  unsaved_ = true;
}

bool Preferences::Has(std::string_view key) const { return values_.find(key) != values_.end(); }

void Preferences::Delete(std::string_view key) {
  auto found = values_.find(key);
  // Deleting a key that is not there changes nothing, so it does not cause a write.
  if (found == values_.end()) return;
  values_.erase(found);
  unsaved_ = true;
}

bool Preferences::Save() {
  if (!unsaved_) return true;
  using nlohmann::json;
  // The three sections are written even when empty, and each value below goes to the one that
  // matches its type.
  json document = {{kInts, json::object()}, {kFloats, json::object()}, {kTexts, json::object()}};
  for (const auto& [key, text] : other_sections_) document[key] = json::parse(text);
  for (const auto& [key, value] : values_) {
    if (auto* whole = std::get_if<int32_t>(&value)) document[kInts][key] = *whole;
    if (auto* decimal = std::get_if<float>(&value)) document[kFloats][key] = *decimal;
    if (auto* text = std::get_if<std::string>(&value)) document[kTexts][key] = *text;
  }
  // Texts may hold broken UTF-8 typed or received; keep them rather than fail the save.
  auto contents = document.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
  // The flag is cleared only after a successful write, which is what makes a later Save() try
  // again.
  if (!OwnerOnlyFile::Write(file_, contents)) return false;
  unsaved_ = false;
  return true;
}

}  // namespace engine
