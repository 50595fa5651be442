#pragma once
// Reads the game-data tables from their JSON files in the assets folder
// ("data/item_config.json" and the like). Tables are keyed by the numbers of
// their enumerations, the way the server sends them:
//
//   { "Avatar": { "3": "avatars/junkrat" },
//     "TreasureColor": { "1": "#FFFFFF" },
//     "Pet": { "1": { "pet": "prefabs/pets/snowball", "Avatar": "pets/snowball" } } }
//
// Each picture, template and clip named is checked: an entry whose file is
// missing, or that is malformed, is left out with an error that names the
// file, the table and the key, so that a look-up gives none rather than a
// broken picture. An unreadable file gives empty tables and an error.
#include <map>
#include <string>
#include <string_view>

#include "framework/data/characters_config_data.h"
#include "framework/data/enemy_config_data.h"
#include "framework/data/enum_define.h"
#include "framework/data/item_config_list.h"

namespace Ravok::Controller {

// The sound manager's clips: asset paths without extension.
struct LobbySoundTables {
  std::map<EnumDefine::LobbySound, std::string> Sounds;
  std::map<EnumDefine::BGSound, std::string> Music;
  std::map<EnumDefine::EnemySound, std::string> Enemies;
};

class GameDataFile {
 public:
  // Paths are relative to the assets folder. False when the file cannot be read.
  static bool Load(std::string_view path, ItemConfigList& items);
  static bool Load(std::string_view path, EnemyConfigData& enemies);
  static bool Load(std::string_view path, CharactersConfigData& characters);
  static bool Load(std::string_view path, LobbySoundTables& sounds);
};

}  // namespace Ravok::Controller
