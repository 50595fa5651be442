#pragma once
// The item look-up data: pictures of item types, gems, borders, rental
// lengths, achievements, flags, avatars, ranks and clan logos, treasure
// colours and pets. Read from a data file by GameDataFile; read-only after.
// Pictures are asset paths without extension ("items/icon_coin"), templates
// layout files ("prefabs/pets/snowball"); an empty text is none.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/math.h"
#include "framework/data/enum_define.h"

namespace Ravok::Controller {

struct LevelArcana {
  int32_t Level = 0;
  std::string Icon;
};

struct ListLevelArcana {
  std::vector<LevelArcana> TotalLevel;
};

struct ArchiventState {
  std::string Gained, Complete, Unavailable;
};

struct PetData {
  std::string pet;  // the pet's template
  std::string Avatar, SkillPassive, SkillActive;
};

using ItemTypeDictionary = std::map<EnumDefine::ItemType, std::string>;
using ArcanaTypeDictionary = std::map<EnumDefine::GemsType, std::string>;
using ArcanaLevelDictionary = std::map<EnumDefine::GemsSlotType, ListLevelArcana>;
using LevelDictionary = std::map<EnumDefine::BoderLevel, std::string>;
using DayExpireDictionary = std::map<EnumDefine::DayExpire, std::string>;
using ArchivementDictionary = std::map<EnumDefine::AchivemntType, ArchiventState>;
using InGameDictionary = std::map<EnumDefine::InGame, std::string>;
using AvatarDictionary = std::map<EnumDefine::AVATAR, std::string>;
using RankDictionary = std::map<EnumDefine::RANK, std::string>;
using TreasureColorDictionary = std::map<EnumDefine::BoderLevel, engine::Color>;
using PetDictionary = std::map<EnumDefine::PET, PetData>;
using GuildDictionary = std::map<EnumDefine::GuildLogo, std::string>;

struct ItemConfigList {
  ItemTypeDictionary ItemTypeData;
  ArcanaTypeDictionary AcanaType;
  ArcanaLevelDictionary AcanaLevel;
  LevelDictionary BorderLevel;
  DayExpireDictionary DayExpire;
  ArchivementDictionary Archivement;
  InGameDictionary InGame;
  AvatarDictionary Avatar;
  RankDictionary Rank;
  TreasureColorDictionary TreasureColor;
  PetDictionary Pet;
  GuildDictionary Guild;
};

}  // namespace Ravok::Controller
