/*
 * Checks the loader's look-ups by enum key against small JSON tables written to a scratch folder,
 * some of whose entries are broken on purpose. The fixture writes the tables first; Wake then adds
 * a loader, checks the errors it logged and hands it back for the look-ups. A counting social
 * service, installed as the current one before Wake, shows when the loader starts it and reports
 * activation. The last two tests leave the fixture aside and read the game's built tables,
 * checking their sizes and that each clip they name exists as a file.
 */
#include "framework/data/config_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/services/paths.h"
#include "framework/data/game_data_file.h"
#include "framework/data/string_define.h"
#include "framework/game_fixture.h"
#include "framework/platform/social_sdk.h"
#include "framework/platform/unavailable_social_sdk.h"
#include "support/expect_log.h"

namespace {

using namespace Ravok::Controller;
using Vantor::Utilities::Facebook::SocialSdk;
using E = EnumDefine;

// Counts what the loader tells the social service.
class CountingSdk : public Vantor::Utilities::Facebook::UnavailableSocialSdk {
 public:
  // Pass false to make the loader go through Init before it can report an activation.
  explicit CountingSdk(bool initialized) : started_(initialized) {}
  bool IsInitialized() const override { return started_; }
  // Finishes within the call. The flag is set before on_done runs, so a callback that asks
  // IsInitialized already sees true. The failure callback is ignored.
  void Init(std::function<void()> on_done, std::function<void(bool)>) override {
    ++inits;
    started_ = true;
    on_done();
  }
  void ActivateApp() override { ++activations; }
  int inits = 0, activations = 0;

 private:
  bool started_;
};

class ConfigLoaderTest : public testing_support::GameFixture {
 protected:
  ConfigLoaderTest() {
    // The pictures are empty files: the look-ups return paths, so a file only has to exist.
    // "items/missing" is left out on purpose, which makes item 1000 a broken entry.
    for (const char* picture : {"avatars/zido", "avatars/mei", "gems/left_1", "gems/left_1b", "badges/won",
                                "badges/done", "badges/locked", "items/coin", "pets/book"})
      folder_.Write(std::string(picture) + ".png", "");
    folder_.Write("prefabs/pets/book.xml", "<node/>");
    // Level 1 of slot 0 appears twice to show which entry wins. Avatar 300 names a picture that
    // exists, so its key alone is at fault; colour 2 has a good key but a value that is no colour.
    folder_.Write("data/item_config.json", R"({
      "ItemTypeData": { "20": "items/coin", "1000": "items/missing" },
      "AcanaLevel": { "0": { "TotalLevel": [ { "Level": 1, "Icon": "gems/left_1" },
                                             { "Level": 2, "Icon": "gems/left_1" },
                                             { "Level": 1, "Icon": "gems/left_1b" } ] } },
      "Archivement": { "2": { "Gained": "badges/won", "Complete": "badges/done", "Unavailable": "badges/locked" } },
      "Avatar": { "0": "avatars/zido", "7": "avatars/mei", "300": "avatars/zido" },
      "TreasureColor": { "1": "#FFF4DC", "2": "pale" },
      "Pet": { "3": { "pet": "prefabs/pets/book", "Avatar": "pets/book" } }
    })");
    // Enemy 10 gives all six numbers and loads. Enemy 3 gives only HP and is refused as a whole.
    folder_.Write("data/enemy_config.json", R"({ "EnemyData": { "10": { "HP": 1, "Damage": 2, "Speed": 3,
      "BulletSpeed": 4, "BulletDmg": 5, "BulletDistance": 6 }, "3": { "HP": 6000 } } })");
    // Skin 0 points to the template written above. Skin 4 points to one that was never written, so
    // it is reported and dropped.
    folder_.Write("data/characters.json", R"({ "CharacterData": { "10": { "Avatar": "avatars/mei",
      "Skin": { "0": { "Character": "prefabs/pets/book" }, "4": { "Character": "prefabs/mei_winter" } } } } })");
  }
  // The current service is process-wide, so it is removed here or the next test would find this
  // one's counter.
  ~ConfigLoaderTest() override { SocialSdk::SetCurrent(nullptr); }

  // The log expectation must exist before the component is added, because the tables are read and
  // the errors logged while AddComponent runs. Each call expects the same five errors, so a test
  // that wakes two loaders goes through this check twice.
  ConfigLoader& Wake() {
    testing_support::ExpectLoggedErrors errors(5);
    auto& loader = AddNode("ConfigLoader").AddComponent<ConfigLoader>();
    // The five broken entries are named with their file, table and key.
    std::string all;
    for (const auto& line : errors.Lines()) all += line + "\n";
    // The lines are joined first, so the order of the errors does not matter, and a failure prints
    // the whole log.
    for (const char* fragment : {"ItemTypeData 1000: picture 'items/missing'", "Avatar 300: the key",
                                 "TreasureColor 2: is not a colour", "EnemyData 3:", "skin 4: template"})
      EXPECT_NE(all.find(fragment), std::string::npos) << fragment << "\n" << all;
    return loader;
  }
};

// A key without a usable entry gives an empty path, a null pointer or the fallback colour,
// depending on the look-up's return type; none of them throws.
TEST_F(ConfigLoaderTest, LooksUpEachTableByItsKey) {
  auto sdk = std::make_unique<CountingSdk>(true);
  SocialSdk::SetCurrent(std::move(sdk));
  ConfigLoader& loader = Wake();
  EXPECT_EQ(ConfigLoader::Instance(), &loader);

  EXPECT_EQ(loader.GetAvatar(E::AVATAR::AVATAR_MEI), "avatars/mei");
  EXPECT_EQ(loader.GetAvatar(E::AVATAR::AVATAR_GRAVES), "");
  EXPECT_EQ(loader.GetSpriteItemType(E::ItemType::ICON_COIN), "items/coin");
  EXPECT_EQ(loader.GetSpriteTreasureMaterial(E::ItemType::ICON_COIN), "items/coin");
  EXPECT_EQ(loader.GetSpriteItemType(E::ItemType::X_COIN_50), "");  // its picture is missing

  // The last entry of a level wins.
  EXPECT_EQ(loader.GetSpriteAcanaLevel(E::GemsSlotType::GEMS_LEFT, 1), "gems/left_1b");
  EXPECT_EQ(loader.GetSpriteAcanaLevel(E::GemsSlotType::GEMS_LEFT, 3), "");
  // Only slot type 0 has a table, so a missing slot type gives the same empty path as a missing
  // level.
  EXPECT_EQ(loader.GetSpriteAcanaLevel(E::GemsSlotType::GEMS_RIGHT, 1), "");

  const auto won = E::AchivemntType::VICTORY_MATCH;
  // The number picks the picture: 0 is Unavailable, 1 is Complete, 2 is Gained. A number beyond
  // these gives an empty path.
  EXPECT_EQ(loader.GetSpriteArchivement(won, 0), "badges/locked");
  EXPECT_EQ(loader.GetSpriteArchivement(won, 1), "badges/done");
  EXPECT_EQ(loader.GetSpriteArchivement(won, 2), "badges/won");
  EXPECT_EQ(loader.GetSpriteArchivement(won, 3), "");
  EXPECT_EQ(loader.GetSpriteArchivement(E::AchivemntType::MVP_MATCH, 0), "");

  EXPECT_EQ(loader.GetTreasureColor(E::BoderLevel::LV_1), engine::Color::Hex(0xFFF4DC));
  // The fallback colour is the same for a key that is absent (0) and for one whose text could not
  // be read (2, "pale").
  EXPECT_EQ(loader.GetTreasureColor(static_cast<E::BoderLevel>(0)), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(loader.GetTreasureColor(E::BoderLevel::LV_2), (engine::Color{0, 1, 0, 1}));

  EXPECT_EQ(loader.GetPet(E::PET::BOOK), "prefabs/pets/book");
  ASSERT_NE(loader.GetPetImage(E::PET::BOOK), nullptr);
  EXPECT_EQ(loader.GetPetImage(E::PET::BOOK)->Avatar, "pets/book");
  // A pet without an entry is none, for both look-ups.
  EXPECT_EQ(loader.GetPet(E::PET::PHOENIX), "");
  EXPECT_EQ(loader.GetPetImage(E::PET::PHOENIX), nullptr);

  ASSERT_NE(loader.GetEnemyConfig(E::ENEMY::PLAYER), nullptr);
  EXPECT_FLOAT_EQ(loader.GetEnemyConfig(E::ENEMY::PLAYER)->BulletDistance, 6);
  EXPECT_EQ(loader.GetEnemyConfig(E::ENEMY::TANK_BOSS_LV1), nullptr);  // malformed
  EXPECT_EQ(loader.GetEnemyObject(E::ENEMY::PLAYER), "");

  EXPECT_EQ(loader.GetAvatarCharacter(E::CHARACTER::MEI), "avatars/mei");
  EXPECT_EQ(loader.GetCharacter(E::CHARACTER::MEI, E::CHARACTER_SKIN::DEFAULT), "prefabs/pets/book");
  EXPECT_EQ(loader.GetCharacter(E::CHARACTER::MEI, E::CHARACTER_SKIN::WINTER), "");
  EXPECT_EQ(loader.GetCharacter(E::CHARACTER::ZIDO, E::CHARACTER_SKIN::DEFAULT), "");
  // The broken winter skin is absent from the map, not kept with an empty path: two skins written,
  // one left.
  EXPECT_EQ(loader.GetCharacterSkin(E::CHARACTER::MEI)->size(), 1u);
  EXPECT_EQ(loader.GetCharacterSound(E::CHARACTER::ZIDO), nullptr);
}

// Pausing adds nothing and each resume adds one: 1 after waking, 2 and 3 after the two resumes.
// Init is not repeated.
TEST_F(ConfigLoaderTest, ReportsActivationAtWakeAndAtEveryResumeOnly) {
  auto owned = std::make_unique<CountingSdk>(false);
  // The reference is taken before ownership moves to SocialSdk. It stays valid because the service
  // remains current until the fixture is destroyed.
  CountingSdk& sdk = *owned;
  SocialSdk::SetCurrent(std::move(owned));
  Wake();
  EXPECT_EQ(sdk.inits, 1);  // not started yet: started first, then told
  EXPECT_EQ(sdk.activations, 1);
  runtime_.Pause(true);
  EXPECT_EQ(sdk.activations, 1);
  runtime_.Pause(false);
  runtime_.Pause(true);
  runtime_.Pause(false);
  EXPECT_EQ(sdk.activations, 3);
  EXPECT_EQ(sdk.inits, 1);
}

// The second loader wakes and reads its tables like the first, but does not take over the
// instance.
TEST_F(ConfigLoaderTest, TheFirstLoaderStaysTheInstance) {
  ConfigLoader& first = Wake();
  Wake();
  EXPECT_EQ(ConfigLoader::Instance(), &first);
}

TEST(GameDataFiles, TheGamesOwnTablesLoadCleanly) {
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  ItemConfigList items;
  EnemyConfigData enemies;
  CharactersConfigData characters;
  LobbySoundTables sounds;
  EXPECT_TRUE(GameDataFile::Load("data/item_config.json", items));
  EXPECT_TRUE(GameDataFile::Load("data/enemy_config.json", enemies));
  EXPECT_TRUE(GameDataFile::Load("data/characters.json", characters));
  EXPECT_TRUE(GameDataFile::Load("data/sounds.json", sounds));
  // This test has no fixture to restore the process-wide assets folder, so it is reset by hand
  // once the tables are in memory.
  engine::Paths::SetAssetsFolder({});
  EXPECT_EQ(characters.CharacterData.size(), 12u);
  // The game's own table has no row for PLAYER, unlike the fixture's table above.
  EXPECT_EQ(enemies.GetEnemyData(EnumDefine::ENEMY::PLAYER), nullptr);
  EXPECT_NE(enemies.GetEnemyData(EnumDefine::ENEMY::ZUZEZ_BOSS_HARD), nullptr);
  EXPECT_EQ(sounds.Music.size(), 3u);
}

// A clip that a table names but the build never made plays as silence, so
// a misspelt path would go unnoticed in a match.
TEST(GameDataFiles, EveryHeroHasItsEightSoundsAndEveryNamedClipIsBuilt) {
  engine::Paths::SetAssetsFolder(QC_BUILT_ASSETS);
  CharactersConfigData characters;
  LobbySoundTables sounds;
  ASSERT_TRUE(GameDataFile::Load("data/characters.json", characters));
  ASSERT_TRUE(GameDataFile::Load("data/sounds.json", sounds));
  engine::Paths::SetAssetsFolder({});
  // Tables name clips without an extension, so ".ogg" is added here. The path is built from
  // QC_BUILT_ASSETS directly and does not depend on the assets folder, which is already reset.
  auto built = [](const std::string& clip) {
    return std::filesystem::is_regular_file(std::filesystem::path(QC_BUILT_ASSETS) / (clip + ".ogg"));
  };
  for (const auto& [hero, config] : characters.CharacterData) {
    // Adds the hero's number to a failure message, which would otherwise show only the clip or the
    // count.
    SCOPED_TRACE(static_cast<int>(hero));
    EXPECT_EQ(config.CharacterSound.size(), 8u);
    for (const auto& [kind, clip] : config.CharacterSound) EXPECT_TRUE(built(clip)) << clip;
  }
  for (const auto& [key, clip] : sounds.Sounds) EXPECT_TRUE(built(clip)) << clip;
  for (const auto& [key, clip] : sounds.Music) EXPECT_TRUE(built(clip)) << clip;
  // What the match plays through the sound manager by key.
  for (auto key :
       {E::LobbySound::BATTLE_VICTORY, E::LobbySound::BATTLE_DEFEAT, E::LobbySound::WOODBOX_EXPLOSION,
        E::LobbySound::WOODBOX_HIT, E::LobbySound::GRAVES_RED_BULL, E::LobbySound::JINX_BOMB_EXPLOSION,
        E::LobbySound::JUNKRAT_CANNON_SHOT, E::LobbySound::SFX_FLAG_CAPTURED, E::LobbySound::CAITLYN_HOI_MAU})
    EXPECT_TRUE(sounds.Sounds.count(key)) << static_cast<int>(key);
  EXPECT_TRUE(sounds.Music.count(E::BGSound::BGM_INGAME));
}

}  // namespace
