// The skins the server deals out against what the client can dress. Computer
// players wear any skin id below their hero's count, and a player's choice is
// checked against the same count, so each of those ids needs its entry in the
// hero data, a body that wears the rig's skin of that order (a skin's id is
// its place in the rig), and a thumbnail for the hero cells.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/anim/rig_loader.h"
#include "engine/render/sprite_cache.h"
#include "engine/services/paths.h"
#include "engine/ui/game_host.h"
#include "framework/data/characters_config_data.h"
#include "framework/data/game_data_file.h"
#include "server/hero_catalogue.h"

namespace {

using Ravok::Controller::CharactersConfigData;
using Ravok::Controller::EnumDefine;
using Ravok::Controller::GameDataFile;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string ReadBuilt(const std::string& path) {
  std::ifstream file(std::filesystem::path(QC_BUILT_ASSETS) / path);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(SkinCatalogue, EverySkinTheServerDealsHasItsBodyInRigOrderAndAThumbnail) {
  engine::HostOptions options;
  options.window = false;
  options.asset_root = QC_BUILT_ASSETS;
  engine::GameHost host(options);
  std::string error;
  ASSERT_TRUE(host.Open(&error)) << error;
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  CharactersConfigData characters;
  ASSERT_TRUE(GameDataFile::Load("data/characters.json", characters));
  engine::Paths::SetAssetsFolder({});

  for (const server::HeroCatalogue::Hero& hero : server::HeroCatalogue::All()) {
    const std::string name = Lower(hero.name);
    SCOPED_TRACE(name);
    const auto rig = engine::RigLoader::Get("rigs/heroes/" + name);
    ASSERT_TRUE(rig);
    const auto* skins = characters.GetCharacterSkin(static_cast<EnumDefine::CHARACTER>(hero.id));
    ASSERT_NE(skins, nullptr);
    EXPECT_EQ(skins->size(), static_cast<std::size_t>(hero.skins)) << "hero data and server disagree";
    ASSERT_EQ(rig->skins.size(), static_cast<std::size_t>(hero.skins)) << "rig and server disagree";
    for (std::int16_t id = 0; id < hero.skins; ++id) {
      const std::string& skin = rig->skins[static_cast<std::size_t>(id)].name;
      SCOPED_TRACE(skin);
      const auto entry = skins->find(static_cast<EnumDefine::CHARACTER_SKIN>(id));
      ASSERT_NE(entry, skins->end()) << "no entry for skin id " << id;
      EXPECT_EQ(entry->second.Character, "prefabs/heroes/" + name + "_" + skin);
      EXPECT_NE(ReadBuilt(entry->second.Character + ".xml").find("hero-look=\"" + name + " " + skin + "\""),
                std::string::npos)
          << entry->second.Character << " wears another skin";
      EXPECT_EQ(entry->second.Thumbnail, "ui/thumbnails/" + name + "/" + skin);
      EXPECT_TRUE(engine::SpriteCache::Exists(entry->second.Thumbnail)) << entry->second.Thumbnail;
    }
  }
}

}  // namespace
