/*
 * Answers look-ups by enumeration key from in-memory tables for heroes, items and enemies. Awake
 * fills them through GameDataFile from the paths that Bind exposes as layout fields, so look-ups
 * are useful only after it has run. Hero and enemy queries pass on to the tables' own methods,
 * while item queries search the maps here, many of them through Picture. A missing key is an
 * ordinary result with a fallback, not an error.
 */
#include "framework/data/config_loader.h"

#include "engine/scene/binder.h"
#include "engine/scene/node.h"
#include "framework/data/game_data_file.h"
#include "framework/platform/social_sdk.h"

namespace Ravok::Controller {
namespace {

// Map is deduced from the table alone, and scoped enumerations do not convert to each other, so a
// key of the wrong enumeration does not compile.
template <typename Map>
std::string Picture(const Map& table, typename Map::key_type key) {
  auto it = table.find(key);
  return it == table.end() ? std::string() : it->second;
}

}  // namespace

void ConfigLoader::Bind(engine::Binder& binder) {
  binder.Field("items", items_file_).Field("enemies", enemies_file_).Field("characters", characters_file_);
}

void ConfigLoader::Awake() {
  // Claimed only while no instance is held. A later copy leaves Instance() as it is, yet still
  // fills its own tables below, since these are members of each object.
  if (!instance_) instance_ = this;
  GetNode().KeepAcrossScenes();
  // The results are not checked: a file that cannot be opened adds nothing to its table, and
  // look-ups there give their fallback.
  GameDataFile::Load(items_file_, ItemConfig);
  GameDataFile::Load(enemies_file_, EnemyConfig);
  GameDataFile::Load(characters_file_, CharacterConfig);
  Vantor::Utilities::Facebook::SocialSdk::Current().ReportActivation();
}

void ConfigLoader::OnApplicationPause(bool paused) {
  if (!paused) Vantor::Utilities::Facebook::SocialSdk::Current().ReportActivation();
}

std::string ConfigLoader::GetCharacter(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const {
  return CharacterConfig.GetCharacter(hero, skin);
}
std::string ConfigLoader::GetPoolObject(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const {
  return CharacterConfig.GetPools(hero, skin);
}
// The pointer leads into CharacterConfig's map, so it is valid only while this component and the
// hero's entry exist.
const SoundDictionary* ConfigLoader::GetCharacterSound(EnumDefine::CHARACTER hero) const {
  return CharacterConfig.GetCharacterSound(hero);
}
const SkillIcon* ConfigLoader::GetSkillIcon(EnumDefine::CHARACTER hero) const {
  return CharacterConfig.GetIconSkill(hero);
}
std::string ConfigLoader::GetAvatarCharacter(EnumDefine::CHARACTER hero) const {
  return CharacterConfig.GetAvatar(hero);
}
const SkinDictionary* ConfigLoader::GetCharacterSkin(EnumDefine::CHARACTER hero) const {
  return CharacterConfig.GetCharacterSkin(hero);
}

std::string ConfigLoader::GetSpriteItemType(EnumDefine::ItemType type) const {
  return Picture(ItemConfig.ItemTypeData, type);
}
std::string ConfigLoader::GetSpriteAcanaType(EnumDefine::GemsType type) const {
  return Picture(ItemConfig.AcanaType, type);
}

std::string ConfigLoader::GetSpriteAcanaLevel(EnumDefine::GemsSlotType slot, int32_t level) const {
  auto it = ItemConfig.AcanaLevel.find(slot);
  if (it == ItemConfig.AcanaLevel.end()) return {};
  std::string icon;
  // The loop runs on after a match: with levels 1, 2, 2, asking for 2 gives the third entry's
  // icon.
  for (const auto& entry : it->second.TotalLevel)
    if (entry.Level == level) icon = entry.Icon;
  return icon;
}

std::string ConfigLoader::GetSpriteBoder(EnumDefine::BoderLevel level) const {
  return Picture(ItemConfig.BorderLevel, level);
}
std::string ConfigLoader::GetSpriteDayExpire(EnumDefine::DayExpire days) const {
  return Picture(ItemConfig.DayExpire, days);
}

std::string ConfigLoader::GetSpriteArchivement(EnumDefine::AchivemntType type, int32_t state) const {
  auto it = ItemConfig.Archivement.find(type);
  if (it == ItemConfig.Archivement.end()) return {};
  switch (state) {
    case 0: return it->second.Unavailable;
    case 1: return it->second.Complete;
    case 2: return it->second.Gained;
    default: return {};
  }
}

std::string ConfigLoader::GetSpriteInGame(EnumDefine::InGame key) const {
  return Picture(ItemConfig.InGame, key);
}
// Keyed by AVATAR, whose numbers differ from CHARACTER: 1 is AVATAR_GRAVES here but EZREAL there.
// GetAvatarCharacter is the look-up by hero.
std::string ConfigLoader::GetAvatar(EnumDefine::AVATAR avatar) const {
  return Picture(ItemConfig.Avatar, avatar);
}
std::string ConfigLoader::GetRankIcon(EnumDefine::RANK tier) const { return Picture(ItemConfig.Rank, tier); }

engine::Color ConfigLoader::GetTreasureColor(EnumDefine::BoderLevel level) const {
  auto it = ItemConfig.TreasureColor.find(level);
  // A colour text that the loader rejected has no entry either, so it shows as this green too.
  return it == ItemConfig.TreasureColor.end() ? engine::Color{0, 1, 0, 1} : it->second;
}

std::string ConfigLoader::GetSpriteTreasureMaterial(EnumDefine::ItemType type) const {
  // Materials are numbered within ItemType, for example HO_TRANG_PHU = 50013, so they share the
  // item table.
  return GetSpriteItemType(type);
}

std::string ConfigLoader::GetPet(EnumDefine::PET pet) const {
  const PetData* data = GetPetImage(pet);
  return data ? data->pet : std::string();
}

const PetData* ConfigLoader::GetPetImage(EnumDefine::PET pet) const {
  auto it = ItemConfig.Pet.find(pet);
  return it == ItemConfig.Pet.end() ? nullptr : &it->second;
}

std::string ConfigLoader::GetGuildLogo(EnumDefine::GuildLogo logo) const {
  return Picture(ItemConfig.Guild, logo);
}
std::string ConfigLoader::GetEnemyObject(EnumDefine::ENEMY kind) const {
  return EnemyConfig.GetEnemyObject(kind);
}
const Ravok::Controller::EnemyConfig* ConfigLoader::GetEnemyConfig(EnumDefine::ENEMY kind) const {
  return EnemyConfig.GetEnemyData(kind);
}

}  // namespace Ravok::Controller
