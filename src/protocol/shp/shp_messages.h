#pragma once
// The hero list, buying and choosing a hero, the hero sheet, the item shop
// and its purchases, and putting a treasure into a hero's slot.
#include "network/wire/message_base.h"
#include "protocol/equ/equ_records.h"
#include "protocol/shp/shp_records.h"

namespace GameProtocol::SHP {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct SHP0_GetCharactersRequest : RequestBase {
  QC_MESSAGE(SHP0_GetCharactersRequest, RequestBase, 87, "SHP0")
};

struct SHP0_GetCharactersResponse : ResponseBase {
  QC_MESSAGE(SHP0_GetCharactersResponse, ResponseBase, 87, "SHP0")
  wire::Array<Character> Characters;
  QC_FIELDS(QC_F(11, Characters))
};

struct SHP1_BuyCharacterRequest : RequestBase {
  QC_MESSAGE(SHP1_BuyCharacterRequest, RequestBase, 86, "SHP1")
  std::int16_t CharacterId = 0;
  std::uint8_t CashType = 0;  // 0 coin, 1 ruby
  std::int16_t SkinId = 0;
  QC_FIELDS(QC_F(12, CharacterId), QC_F(14, CashType), QC_F(18, SkinId))
};

struct SHP1_BuyCharacterResponse : ResponseBase {
  QC_MESSAGE(SHP1_BuyCharacterResponse, ResponseBase, 86, "SHP1")
  std::int64_t CurrentCash = 0;  // coin afterwards
  std::int64_t CurrentRuby = 0;
  QC_FIELDS(QC_F(13, CurrentCash), QC_F(31, CurrentRuby))
};

struct SHP2_UpdateCharacterRequest : RequestBase {
  QC_MESSAGE(SHP2_UpdateCharacterRequest, RequestBase, 189, "SHP2")
  std::int16_t CharacterId = 0;
  std::int32_t CostumeId = 0;  // the skin to wear
  std::int16_t GroupGems = 0;  // the gem page, -1 for none
  bool IsAvatar = false;       // also make the hero the profile avatar
  QC_FIELDS(QC_F(12, CharacterId), QC_F(15, CostumeId), QC_F(16, GroupGems), QC_F(43, IsAvatar))
};

struct SHP2_UpdateCharacterResponse : ResponseBase {
  QC_MESSAGE(SHP2_UpdateCharacterResponse, ResponseBase, 189, "SHP2")
};

struct SHP3_CharacterDetailRequest : RequestBase {
  QC_MESSAGE(SHP3_CharacterDetailRequest, RequestBase, 85, "SHP3")
  std::int16_t CharacterId = 0;
  QC_FIELDS(QC_F(12, CharacterId))
};

struct SHP3_CharacterDetailResponse : ResponseBase {
  QC_MESSAGE(SHP3_CharacterDetailResponse, ResponseBase, 85, "SHP3")
  std::int32_t HP = 0;
  std::int32_t Speed = 0;
  std::int32_t Attack = 0;
  std::int32_t Push = 0;
  std::int32_t Defence = 0;
  std::int32_t PushUp = 0;
  wire::Array<Skill> Skills;
  wire::Array<Skin> Skins;
  std::int16_t SlotSelected = 0;
  wire::Array<EQU::Entities::Precious> PreciousSlots;  // the treasures in the hero's slots
  QC_FIELDS(QC_F(25, HP), QC_F(36, Speed), QC_F(27, Attack), QC_F(37, Push), QC_F(29, Defence),
            QC_F(38, PushUp), QC_F(17, Skills), QC_F(18, Skins), QC_F(33, SlotSelected),
            QC_F(34, PreciousSlots))
};

struct SHP4_GetShopItemRequest : RequestBase {
  QC_MESSAGE(SHP4_GetShopItemRequest, RequestBase, 84, "SHP4")
  std::int16_t CateId = 0;  // a ShopCate; 6 is the rank-point shop
  std::uint8_t Level = 0;
  QC_FIELDS(QC_F(20, CateId), QC_F(21, Level))
};

struct SHP4_GetShopItemResponse : ResponseBase {
  QC_MESSAGE(SHP4_GetShopItemResponse, ResponseBase, 84, "SHP4")
  wire::Array<ShopItem> ShopItems;
  std::int16_t CateId = 0;
  wire::Text BannerUrl;
  QC_FIELDS(QC_F(19, ShopItems), QC_F(20, CateId), QC_F(22, BannerUrl))
};

struct SHP5_BuyItemRequest : RequestBase {
  QC_MESSAGE(SHP5_BuyItemRequest, RequestBase, 191, "SHP5")
  std::int32_t ItemId = 0;
  std::uint8_t CashType = 0;  // 0 coin, 1 ruby, 2 rank points
  QC_FIELDS(QC_F(12, ItemId), QC_F(14, CashType))
};

struct SHP5_BuyItemResponse : ResponseBase {
  QC_MESSAGE(SHP5_BuyItemResponse, ResponseBase, 191, "SHP5")
  std::int64_t Coin = 0;
  std::int64_t CurrentRuby = 0;
  std::int64_t CurrentRankPoint = 0;
  QC_FIELDS(QC_F(13, Coin), QC_F(31, CurrentRuby), QC_F(32, CurrentRankPoint))
};

struct PreciousEquipRequest : RequestBase {
  QC_MESSAGE(PreciousEquipRequest, RequestBase, 27, "SHP6")
  std::int32_t IncrUpId = 0;  // the treasure to put in, -1 to empty the slot
  std::int16_t SlotId = 0;    // the slot, which is the treasure's category
  QC_FIELDS(QC_F(35, IncrUpId), QC_F(33, SlotId))
};

struct PreciousEquipResponse : ResponseBase {
  QC_MESSAGE(PreciousEquipResponse, ResponseBase, 27, "SHP6")
};

}  // namespace GameProtocol::SHP
