/*
 * Fills the game's tables from JSON files in the assets folder. Each Load opens its file with
 * Open, then walks the named tables through Reader, which turns text keys into enumeration values
 * and checks that named pictures, templates and clips exist. An entry that fails is logged and
 * left out while the rest still load. True therefore means that the file was a readable JSON
 * object, not that all its entries were accepted. Tables are not cleared first, so a second load
 * adds to them and replaces equal keys.
 */
#include "framework/data/game_data_file.h"

#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/render/sprite_cache.h"
#include "engine/scene/layout_loader.h"
#include "engine/scene/parse.h"
#include "engine/services/log.h"
#include "engine/services/paths.h"
#include "engine/services/text_convert.h"

namespace Ravok::Controller {
namespace {

using Json = nlohmann::json;
constexpr std::string_view kTag = "GameData";

// One file being read: where errors go.
struct Reader {
  // Set by Open before anything can fail, so that the logged errors name the file.
  std::string file;

  void Fail(std::string_view table, std::string_view key, std::string_view what) const {
    engine::Log::Error(kTag, "{}: {} {}: {}", file, table, key, what);
  }

  // Checks a named asset; an empty name is none and always passes.
  bool Picture(const std::string& path, std::string_view table, std::string_view key) const {
    if (path.empty() || engine::SpriteCache::Exists(path)) return true;
    Fail(table, key, "picture '" + path + "' does not exist");
    return false;
  }
  bool Template(const std::string& path, std::string_view table, std::string_view key) const {
    // Templates are named without extension, and the layout loader resolves the path with .xml
    // added.
    if (path.empty() || std::filesystem::exists(engine::LayoutLoader::Global().AssetPath(path + ".xml")))
      return true;
    Fail(table, key, "template '" + path + "' does not exist");
    return false;
  }
  bool Clip(const std::string& path, std::string_view table, std::string_view key) const {
    if (path.empty()) return true;
    auto base = engine::Paths::AssetsFolder() / path;
    // One existing file of any of these types is enough. The extension is appended, not replaced,
    // so a name with a dot keeps it: shot.1 is tried as shot.1.wav. The table keeps the name
    // without extension.
    for (const char* extension : {".wav", ".ogg", ".mp3", ".flac"})
      if (std::filesystem::exists(base.string() + extension)) return true;
    Fail(table, key, "sound '" + path + "' does not exist");
    return false;
  }

  // Walks a table of number keys; `read` gets the key and the value and says
  // whether the entry is sound. Keys outside the enumeration's width fail.
  template <typename Key, typename Read>
  void Table(const Json& root, std::string_view table, Read read) const {
    auto it = root.find(std::string(table));
    // A table that the file does not have is no error; its map just gains nothing.
    if (it == root.end()) return;
    if (!it->is_object()) {
      Fail(table, "", "is not an object");
      return;
    }
    using Raw = std::underlying_type_t<Key>;
    for (const auto& [key, value] : it->items()) {
      auto number = engine::TextConvert::ParseInt64(key);
      // The range is that of the underlying type, not of the names. For a uint8_t enumeration the
      // key 256 fails instead of wrapping to 0 in the cast, while 200 passes even where no name
      // has it.
      if (!number || *number < std::numeric_limits<Raw>::min() || *number > std::numeric_limits<Raw>::max()) {
        Fail(table, key, "the key is not a number of the table's enumeration");
        continue;
      }
      // Caught for each entry, so a missing field or a wrong type costs that entry only and the
      // loop goes on. In a nested table the inner call catches it, and the outer entry survives.
      try {
        read(static_cast<Key>(*number), key, value);
      } catch (const Json::exception& error) {
        Fail(table, key, error.what());
      }
    }
  }

  template <typename Key>
  void Pictures(const Json& root, std::string_view table, std::map<Key, std::string>& out) const {
    // Key is deduced from the map passed as out, so the map's type alone decides which key range
    // is accepted.
    Table<Key>(root, table, [&](Key key, const std::string& name, const Json& value) {
      auto path = value.get<std::string>();
      if (Picture(path, table, name)) out[key] = path;
    });
  }
  template <typename Key>
  void Clips(const Json& root, std::string_view table, std::map<Key, std::string>& out) const {
    Table<Key>(root, table, [&](Key key, const std::string& name, const Json& value) {
      auto path = value.get<std::string>();
      if (Clip(path, table, name)) out[key] = path;
    });
  }
};

std::optional<Json> Open(std::string_view path, Reader& reader) {
  reader.file = std::string(path);
  std::ifstream stream(engine::Paths::AssetsFolder() / path);
  if (!stream) {
    engine::Log::Error(kTag, "{}: cannot be read", reader.file);
    return std::nullopt;
  }
  // With exceptions switched off, malformed text gives a discarded value instead of a throw, which
  // is why it is tested next. A valid file whose root is an array or a number is refused there
  // too.
  Json root = Json::parse(stream, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    engine::Log::Error(kTag, "{}: is not a JSON object", reader.file);
    return std::nullopt;
  }
  return root;
}

// A missing field gives an empty text, which the asset checks accept as none. A field of another
// type, or an object argument that is not a JSON object, throws, and Table then drops the entry.
std::string Text(const Json& object, const char* field) { return object.value(field, std::string()); }

}  // namespace

bool GameDataFile::Load(std::string_view path, ItemConfigList& items) {
  Reader reader;
  auto root = Open(path, reader);
  if (!root) return false;
  reader.Pictures(*root, "ItemTypeData", items.ItemTypeData);
  reader.Pictures(*root, "AcanaType", items.AcanaType);
  reader.Table<EnumDefine::GemsSlotType>(
      *root, "AcanaLevel", [&](auto key, const std::string& name, const Json& value) {
        ListLevelArcana list;
        // TotalLevel and each Level are required, while Icon may be absent. The order of the file
        // is kept, which matters to GetSpriteAcanaLevel, where the last equal level wins.
        for (const auto& entry : value.at("TotalLevel")) {
          LevelArcana level{entry.at("Level").get<int32_t>(), Text(entry, "Icon")};
          // Leaves the whole slot out, not just this level, because the list is stored only after
          // the loop.
          if (!reader.Picture(level.Icon, "AcanaLevel", name)) return;
          list.TotalLevel.push_back(level);
        }
        items.AcanaLevel[key] = list;
      });
  reader.Pictures(*root, "BorderLevel", items.BorderLevel);
  reader.Pictures(*root, "DayExpire", items.DayExpire);
  reader.Table<EnumDefine::AchivemntType>(
      *root, "Archivement", [&](auto key, const std::string& name, const Json& value) {
        ArchiventState state{Text(value, "Gained"), Text(value, "Complete"), Text(value, "Unavailable")};
        // The state is stored only if all three pictures pass; the first that is missing ends the
        // entry, so later ones are not reported.
        for (const auto* picture : {&state.Gained, &state.Complete, &state.Unavailable})
          if (!reader.Picture(*picture, "Archivement", name)) return;
        items.Archivement[key] = state;
      });
  reader.Pictures(*root, "InGame", items.InGame);
  reader.Pictures(*root, "Avatar", items.Avatar);
  reader.Pictures(*root, "Rank", items.Rank);
  reader.Table<EnumDefine::BoderLevel>(*root, "TreasureColor",
                                       [&](auto key, const std::string& name, const Json& value) {
                                         auto colour = engine::parse::Colour(value.get<std::string>());
                                         if (!colour)
                                           return reader.Fail("TreasureColor", name, "is not a colour");
                                         items.TreasureColor[key] = *colour;
                                       });
  reader.Table<EnumDefine::PET>(*root, "Pet", [&](auto key, const std::string& name, const Json& value) {
    PetData pet{Text(value, "pet"), Text(value, "Avatar"), Text(value, "SkillPassive"),
                Text(value, "SkillActive")};
    // The template is checked as a layout and the other three as pictures; a failure in any of
    // them drops the pet.
    if (!reader.Template(pet.pet, "Pet", name)) return;
    for (const auto* picture : {&pet.Avatar, &pet.SkillPassive, &pet.SkillActive})
      if (!reader.Picture(*picture, "Pet", name)) return;
    items.Pet[key] = pet;
  });
  reader.Pictures(*root, "Guild", items.Guild);
  return true;
}

bool GameDataFile::Load(std::string_view path, EnemyConfigData& enemies) {
  Reader reader;
  auto root = Open(path, reader);
  if (!root) return false;
  reader.Table<EnumDefine::ENEMY>(*root, "EnemyData",
                                  [&](auto key, const std::string& name, const Json& value) {
                                    // The values are matched to the fields by position, so this
                                    // order must follow the declaration of EnemyConfig. The six
                                    // numbers are required, and one missing drops the enemy;
                                    // Object may be absent.
                                    EnemyConfig config{value.at("HP").get<float>(),
                                                       value.at("Damage").get<float>(),
                                                       value.at("Speed").get<float>(),
                                                       value.at("BulletSpeed").get<float>(),
                                                       value.at("BulletDmg").get<float>(),
                                                       value.at("BulletDistance").get<float>(),
                                                       Text(value, "Object")};
                                    if (reader.Template(config.Object, "EnemyData", name))
                                      enemies.EnemyData[key] = config;
                                  });
  return true;
}

bool GameDataFile::Load(std::string_view path, CharactersConfigData& characters) {
  Reader reader;
  auto root = Open(path, reader);
  if (!root) return false;
  reader.Table<EnumDefine::CHARACTER>(
      *root, "CharacterData", [&](auto key, const std::string& name, const Json& value) {
        // Built aside and stored at the end. A missing avatar or icon picture drops the whole
        // hero, but a bad skin or sound costs only itself.
        CharactersConfig hero;
        hero.Avatar = Text(value, "Avatar");
        if (!reader.Picture(hero.Avatar, "CharacterData", name)) return;
        // A hero without Icon is accepted and keeps three empty names.
        if (auto icon = value.find("Icon"); icon != value.end()) {
          hero.Icon = {Text(*icon, "IconNormal"), Text(*icon, "IconA"), Text(*icon, "IconB")};
          for (const auto* picture : {&hero.Icon.IconNormal, &hero.Icon.IconA, &hero.Icon.IconB})
            if (!reader.Picture(*picture, "CharacterData", name)) return;
        }
        reader.Table<EnumDefine::CHARACTER_SKIN>(
            value, "Skin", [&](auto skin_key, const std::string& skin_name, const Json& skin) {
              Skin entry{Text(skin, "Thumbnail"), Text(skin, "Character"), Text(skin, "Pools")};
              // Tells the skin in the log: hero 3, skin 1 gives "3 skin 1".
              std::string where = name + " skin " + skin_name;
              // The checks stop at the first failure, so one missing asset is reported for each
              // skin.
              if (reader.Picture(entry.Thumbnail, "CharacterData", where) &&
                  reader.Template(entry.Character, "CharacterData", where) &&
                  reader.Template(entry.Pools, "CharacterData", where))
                hero.Skin[skin_key] = entry;
            });
        reader.Clips(value, "CharacterSound", hero.CharacterSound);
        characters.CharacterData[key] = hero;
      });
  return true;
}

bool GameDataFile::Load(std::string_view path, LobbySoundTables& sounds) {
  Reader reader;
  auto root = Open(path, reader);
  if (!root) return false;
  // The three lists share one file but have separate tables, since their key numbers overlap.
  reader.Clips(*root, "LobbySound", sounds.Sounds);
  reader.Clips(*root, "BGSound", sounds.Music);
  reader.Clips(*root, "EnemySound", sounds.Enemies);
  return true;
}

}  // namespace Ravok::Controller
