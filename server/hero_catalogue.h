#pragma once
// The twelve heroes as the server deals them out: their names (the client
// finds each hero's name picture by it), how many skins each has, their base
// stats and their three skills (the normal attack, skill A and skill B), with
// the skills' descriptions in both languages. Gem pages are the other
// catalogue here: what a page adds to a hero's stats.
#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace server {

class HeroCatalogue {
 public:
  struct Skill {
    std::int32_t id = 0;
    const char* name = "";
    const char* english = "";  // the description shown on the skill's button
    const char* vietnamese = "";
  };

  struct Hero {
    std::int16_t id = 0;
    const char* name = "";   // "Zido": the hero's rig and name picture, lower-cased
    std::int16_t skins = 1;  // skin ids 0 to skins - 1
    std::int32_t hp = 0, attack = 0, defence = 0, speed = 0, push = 0, push_up = 0;
    std::array<Skill, 3> skills;
  };

  struct GemPage {
    std::uint8_t id = 0;
    const char* english = "";
    const char* vietnamese = "";
    bool free = false;  // owned by every account; the others are bought
    std::int32_t ruby_price = 0;
    std::int16_t level = 1;
    float hp = 0, damage = 0, defense = 0, speed = 0;  // added to the hero's stats
  };

  static std::span<const Hero> All();
  static const Hero* Find(std::int32_t id);
  static bool HasSkin(std::int32_t hero, std::int32_t skin);

  static std::span<const GemPage> GemPages();
  static const GemPage* FindGemPage(std::int32_t id);
  // The page a hero starts on: the first free one.
  static std::uint8_t FirstFreePage();
};

}  // namespace server
