#include "framework/config/game_config.h"

#include "framework/config/deployment_settings.h"

namespace framework {

std::string GameConfig::APILinker::GET_LIST_MASTER_SERVERS() {
  return "http://" + DeploymentSettings::Game().ServerListHost() + ":6969/lobby/server";
}

std::string GameConfig::AuthenKeyConfig::GOOGLE_SIGNIN() {
  return DeploymentSettings::Game().SignInClientId();
}

const std::map<uint8_t, std::string>& GameConfig::dicWeaponCateName() {
  static const std::map<uint8_t, std::string> table{{2, "Primary"}, {3, "Secondary"}, {4, "Melee"},
                                                    {6, "Item"},    {7, "Character"}, {8, "Cosmetic"}};
  return table;
}

const std::map<uint8_t, std::string>& GameConfig::dicWeaponSubTypeName() {
  static const std::map<uint8_t, std::string> table{
      {20, "ARs"},   {21, "Shotgun"}, {22, "Sniper"}, {30, "Pistol"},    {41, "Hand"},    {42, "Sign"},
      {43, "Sword"}, {40, "Melee"},   {60, "Item"},   {70, "Character"}, {80, "Cosmetic"}};
  return table;
}

const std::map<uint8_t, std::string>& GameConfig::dicWeaponSubTypeAnimationName() {
  static const std::map<uint8_t, std::string> table{
      {20, "primary"},    {21, "primary"},    {22, "primary"},     {30, "secondary"},
      {41, "melee_hand"}, {42, "melee_sign"}, {43, "melee_sword"}, {40, "melee_axe"},
      {60, "item"},       {70, "character"},  {80, "cosmetic"}};
  return table;
}

const std::map<uint8_t, int16_t>& GameConfig::dicMappingCateAndSlotBackpack() {
  static const std::map<uint8_t, int16_t> table{{2, 0}, {3, 1}, {4, 2}, {8, 3}};
  return table;
}

const std::vector<uint8_t>& GameConfig::listWeaponCateEnum() {
  static const std::vector<uint8_t> list{2, 3, 4};
  return list;
}

const std::vector<uint8_t>& GameConfig::ListGunCategory() {
  static const std::vector<uint8_t> list{2, 3, 4};
  return list;
}

}  // namespace framework
