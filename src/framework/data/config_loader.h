#pragma once
// The game-data tables that every screen and the match world look up by an
// enumeration key: hero templates and sounds, item, gem, border, rental,
// achievement, flag, avatar, rank, pet and clan pictures, treasure colours
// and enemy stats. One persistent component; the first that wakes is
// `Instance()`, a later copy is neither registered nor destroyed. It reads
// its three data files when it wakes (layout fields `items`, `enemies`,
// `characters` name others), and reports the app's activation to the social
// service at wake and at every resume.
//
// Look-ups of pictures and templates give asset paths; none is an empty text
// (or nullptr for a record).
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "framework/data/characters_config_data.h"
#include "framework/data/enemy_config_data.h"
#include "framework/data/item_config_list.h"

namespace Ravok::Controller {

class ConfigLoader : public engine::Component {
 public:
  QC_COMPONENT(ConfigLoader)

  static ConfigLoader* Instance() { return instance_.Get(); }

  void Bind(engine::Binder& binder) override;

  std::string GetCharacter(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const;
  std::string GetPoolObject(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const;
  const SoundDictionary* GetCharacterSound(EnumDefine::CHARACTER hero) const;
  const SkillIcon* GetSkillIcon(EnumDefine::CHARACTER hero) const;
  std::string GetAvatarCharacter(EnumDefine::CHARACTER hero) const;
  const SkinDictionary* GetCharacterSkin(EnumDefine::CHARACTER hero) const;

  std::string GetSpriteItemType(EnumDefine::ItemType type) const;
  std::string GetSpriteAcanaType(EnumDefine::GemsType type) const;
  // The icon of the last entry of the slot's list with that level.
  std::string GetSpriteAcanaLevel(EnumDefine::GemsSlotType slot, int32_t level) const;
  std::string GetSpriteBoder(EnumDefine::BoderLevel level) const;
  std::string GetSpriteDayExpire(EnumDefine::DayExpire days) const;
  // State 0 unavailable, 1 complete, 2 gained; any other state is none.
  std::string GetSpriteArchivement(EnumDefine::AchivemntType type, int32_t state) const;
  std::string GetSpriteInGame(EnumDefine::InGame key) const;
  std::string GetAvatar(EnumDefine::AVATAR avatar) const;
  std::string GetRankIcon(EnumDefine::RANK tier) const;
  // Pure green for a level without an entry.
  engine::Color GetTreasureColor(EnumDefine::BoderLevel level) const;
  std::string GetSpriteTreasureMaterial(EnumDefine::ItemType type) const;
  // The pet's template; none for a pet without an entry.
  std::string GetPet(EnumDefine::PET pet) const;
  const PetData* GetPetImage(EnumDefine::PET pet) const;
  std::string GetGuildLogo(EnumDefine::GuildLogo logo) const;
  std::string GetEnemyObject(EnumDefine::ENEMY kind) const;
  const Ravok::Controller::EnemyConfig* GetEnemyConfig(EnumDefine::ENEMY kind) const;

  CharactersConfigData CharacterConfig;
  ItemConfigList ItemConfig;
  EnemyConfigData EnemyConfig;

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;

 private:
  static inline engine::Handle<ConfigLoader> instance_;
  std::string items_file_ = "data/item_config.json";
  std::string enemies_file_ = "data/enemy_config.json";
  std::string characters_file_ = "data/characters.json";
};

}  // namespace Ravok::Controller
