/*
 * Looks up a hero's configuration, and optionally one of its skins, in nested maps loaded
 * elsewhere. The getters go through Find or FindSkin, so an unknown hero or skin is handled in one
 * way: null from those that return a pointer, an empty string from those that return text.
 * Pointers lead into the maps themselves and hold only while the entry stays there, whereas
 * strings are copies the caller owns.
 */
#include "framework/data/characters_config_data.h"

namespace Ravok::Controller {

// Uses find because the method is const and a miss must not add an entry, as operator[] would.
const CharactersConfig* CharactersConfigData::Find(EnumDefine::CHARACTER hero) const {
  auto it = CharacterData.find(hero);
  return it == CharacterData.end() ? nullptr : &it->second;
}

// Searches in two stages, hero first and then skin. A null result does not tell which was missing;
// call Find to separate the two cases.
const Skin* CharactersConfigData::FindSkin(EnumDefine::CHARACTER hero,
                                           EnumDefine::CHARACTER_SKIN skin) const {
  const CharactersConfig* config = Find(hero);
  if (!config) return nullptr;
  auto it = config->Skin.find(skin);
  return it == config->Skin.end() ? nullptr : &it->second;
}

// An empty result can mean an unknown hero, an unknown skin or an entry whose text is empty.
std::string CharactersConfigData::GetCharacter(EnumDefine::CHARACTER hero,
                                               EnumDefine::CHARACTER_SKIN skin) const {
  const Skin* found = FindSkin(hero, skin);
  return found ? found->Character : std::string();
}

std::string CharactersConfigData::GetPools(EnumDefine::CHARACTER hero,
                                           EnumDefine::CHARACTER_SKIN skin) const {
  const Skin* found = FindSkin(hero, skin);
  return found ? found->Pools : std::string();
}

// Null means the hero is unknown; a known hero without sounds gives a pointer to an empty
// dictionary, so callers check both.
const SoundDictionary* CharactersConfigData::GetCharacterSound(EnumDefine::CHARACTER hero) const {
  const CharactersConfig* config = Find(hero);
  return config ? &config->CharacterSound : nullptr;
}

const SkillIcon* CharactersConfigData::GetIconSkill(EnumDefine::CHARACTER hero) const {
  const CharactersConfig* config = Find(hero);
  return config ? &config->Icon : nullptr;
}

// Depends on the hero alone, so the avatar is the same for all of the hero's skins.
std::string CharactersConfigData::GetAvatar(EnumDefine::CHARACTER hero) const {
  const CharactersConfig* config = Find(hero);
  return config ? config->Avatar : std::string();
}

// For a known hero this succeeds even when FindSkin returns null for a given skin, since it hands
// out the whole dictionary without looking inside.
const SkinDictionary* CharactersConfigData::GetCharacterSkin(EnumDefine::CHARACTER hero) const {
  const CharactersConfig* config = Find(hero);
  return config ? &config->Skin : nullptr;
}

}  // namespace Ravok::Controller
