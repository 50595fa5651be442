#pragma once
// The hero data: per hero its skins (thumbnail, hero template, pool
// template), its sounds, skill icons and avatar. Read from a data file by
// GameDataFile; read-only after. Pictures and clips are asset paths without
// extension, templates layout files; an empty text is none.
#include <map>
#include <string>

#include "framework/data/enum_define.h"

namespace Ravok::Controller {

struct Skin {
  std::string Thumbnail;
  std::string Character;  // the hero's template in this skin
  std::string Pools;      // the template of the hero's match pools in this skin
};

struct SkillIcon {
  std::string IconNormal, IconA, IconB;
};

using SkinDictionary = std::map<EnumDefine::CHARACTER_SKIN, Skin>;
using SoundDictionary = std::map<EnumDefine::CHARACTER_SOUND, std::string>;

struct CharactersConfig {
  SkinDictionary Skin;
  SoundDictionary CharacterSound;
  SkillIcon Icon;
  std::string Avatar;
};

using CharacterDictionary = std::map<EnumDefine::CHARACTER, CharactersConfig>;

struct CharactersConfigData {
  CharacterDictionary CharacterData;

  // Empty for a hero or skin without an entry.
  std::string GetCharacter(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const;
  std::string GetPools(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const;
  // nullptr for a hero without an entry.
  const SoundDictionary* GetCharacterSound(EnumDefine::CHARACTER hero) const;
  const SkillIcon* GetIconSkill(EnumDefine::CHARACTER hero) const;
  std::string GetAvatar(EnumDefine::CHARACTER hero) const;
  const SkinDictionary* GetCharacterSkin(EnumDefine::CHARACTER hero) const;

 private:
  const CharactersConfig* Find(EnumDefine::CHARACTER hero) const;
  const Ravok::Controller::Skin* FindSkin(EnumDefine::CHARACTER hero, EnumDefine::CHARACTER_SKIN skin) const;
};

}  // namespace Ravok::Controller
