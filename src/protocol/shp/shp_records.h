#pragma once
// Heroes, skins, skills and shop articles, with the shop and item
// vocabulary the inventory shares.
#include "network/wire/record.h"

namespace GameProtocol::SHP {

enum class ShopCate : std::int32_t {
  GEMS = 0,
  SKIN = 1,
  ITEM = 2,
  CHARACTER = 3,
  SKIN_CHARACTER = 4,
  ITEM_GEMS = 5,
  OTHER = 6
};
// The shop screen's tabs; Recommend is filled from categories 5 and 4 and never sent.
enum class ShopCategory : std::int32_t {
  Gem = 0,
  Skin = 1,
  Item = 2,
  Hero = 3,
  New_Hero_Skin = 4,
  Hot_Item_Gem = 5,
  Recommend = 1000
};
enum class ItemType : std::int32_t {
  INCR_EXP = 2,
  CHANGE_NICKNAME = 3,
  BAG_PIECE_CHARACTER = 4,
  TICKET_LOOTBOX = 5,
  BAG_TICKET_LOOTBOX = 6,
  X_EXP = 7,
  X_GOLD = 8,
  BOX_CARD_CHARACTER = 9,
  BOX_CARD_SKIN = 10,
  CARD_CHARACTER = 11,
  CARD_SKIN = 12,
  BAG_GEMS = 13,
};
enum class GemsSlotType : std::int32_t { GEMS_LEFT = 0, GEMS_RIGHT = 1, GEMS_BOTTOM = 2 };
enum class GemsType : std::int32_t {
  HP = 0,
  DEFENCE = 1,
  DAMAGE = 2,
  SHOOT_SPEED = 3,
  MOVE_SPEED = 4,
  SHOOT_RANGE = 5
};

// One hero as the player sees it. Avatar does not travel: the client fills
// it from its hero configuration.
struct Character {
  QC_RECORD(Character, 34)
  std::int16_t CharacterId = 0;
  wire::Text CharacterName;
  float Speed = 0;
  std::int16_t HP = 0;
  std::int32_t JumpForce = 0;
  std::uint8_t Active = 0;  // 1 when owned
  std::int32_t JumpCount = 0;
  std::uint8_t CateId = 0;
  std::uint8_t CashType = 0;
  std::int32_t CoinPrice = 0;  // 0 when not sold for coin
  std::int32_t RubyPrice = 0;
  wire::Text Description;
  std::int32_t PercentSaleOff = 0;
  wire::Text TimeExpire;  // end of a time-limited ownership; empty when it does not expire
  std::uint8_t ExpertLevel = 0;
  std::int32_t InvId = 0;  // a trial card for this hero, when above 0
  wire::Text Note;
  std::int16_t SlotSelected = 0;  // the gem page chosen for the hero
  std::int16_t SkinId = 0;
  wire::Text Avatar;
  QC_RECORD_FIELDS(QC_R(CharacterId), QC_R(CharacterName), QC_R(Speed), QC_R(HP), QC_R(JumpForce),
                   QC_R(Active), QC_R(JumpCount), QC_R(CateId), QC_R(CashType), QC_R(CoinPrice),
                   QC_R(RubyPrice), QC_R_EMPTY(Description), QC_R(PercentSaleOff), QC_R(TimeExpire),
                   QC_R(ExpertLevel), QC_R(InvId), QC_R(Note), QC_R(SlotSelected), QC_R(SkinId))
};

struct Skin {
  QC_RECORD(Skin, 45)
  std::int32_t SkinId = 0;
  wire::Text SkinName;
  std::int32_t Price = 0;   // ruby
  std::uint8_t Active = 0;  // 1 when owned
  wire::Text Description;
  std::uint8_t Selected = 0;
  QC_RECORD_FIELDS(QC_R(SkinId), QC_R(SkinName), QC_R(Price), QC_R(Active), QC_R(Description), QC_R(Selected))
};

struct Skill {
  QC_RECORD(Skill, 46)
  std::int32_t SkillId = 0;
  wire::Text SkillName;
  std::int16_t Damage = 0;
  float TimeRate = 0;
  std::int16_t Speed = 0;
  std::int16_t Distance = 0;
  std::int16_t Force = 0;
  wire::Text Guid;  // shown as the skill's description
  QC_RECORD_FIELDS(QC_R(SkillId), QC_R(SkillName), QC_R(Damage), QC_R(TimeRate), QC_R(Speed), QC_R(Distance),
                   QC_R(Force), QC_R(Guid))
};

struct ShopItem {
  QC_RECORD(ShopItem, 47)
  std::int32_t ItemId = 0;
  wire::Text ItemName;
  std::int32_t CoinPrice = 0;
  std::int32_t RubyPrice = 0;
  std::int16_t RateSale = 0;
  std::uint8_t Level = 0;
  std::int16_t CharacterId = 0;  // the hero a hero, skin or card article belongs to
  wire::Text Description;
  std::uint8_t ItemType = 0;  // an SHP::ItemType
  std::uint8_t SlotType = 0;
  std::uint8_t ShopCate = 0;  // an SHP::ShopCate
  std::int32_t DayExpirce = 0;
  std::int32_t RankPoint = 0;  // price in rank points
  QC_RECORD_FIELDS(QC_R(ItemId), QC_R(ItemName), QC_R(CoinPrice), QC_R(RubyPrice), QC_R(RateSale),
                   QC_R(Level), QC_R(CharacterId), QC_R(Description), QC_R(ItemType), QC_R(SlotType),
                   QC_R(ShopCate), QC_R(DayExpirce), QC_R(RankPoint))
};

}  // namespace GameProtocol::SHP
