#pragma once
// Inventory entries, gem pages and their positions, and a received item
// (also the extra reward line of a top-up package).
#include "network/wire/record.h"

namespace GameProtocol::IVT {

struct ItemInventory {
  QC_RECORD(ItemInventory, 48)
  std::int32_t InvId = 0;
  std::int32_t ItemId = 0;
  wire::Text ItemName;
  std::int32_t Total = 0;
  bool IsNew = false;
  std::int32_t ScrapPrice = 0;  // the sell price, 0 when it cannot be sold
  wire::Text Description;
  std::uint8_t ItemType = 0;
  std::uint8_t Level = 0;
  std::uint8_t SlotType = 0;
  std::int16_t UpgradeAmount = 0;
  std::int32_t UpgradePrice = 0;
  std::uint8_t ShopCate = 0;
  std::int16_t CharacterId = 0;  // the hero of a hero or skin card
  std::int32_t DayExpirce = 0;   // days left
  bool IsEquip = false;
  QC_RECORD_FIELDS(QC_R(InvId), QC_R(ItemId), QC_R(ItemName), QC_R(Total), QC_R(IsNew), QC_R(ScrapPrice),
                   QC_R(Description), QC_R(ItemType), QC_R(Level), QC_R(SlotType), QC_R(UpgradeAmount),
                   QC_R(UpgradePrice), QC_R(ShopCate), QC_R(CharacterId), QC_R(DayExpirce), QC_R(IsEquip))
};

struct GemsSlot {
  QC_RECORD(GemsSlot, 49)
  std::uint8_t SlotId = 0;
  wire::Text SlotName;
  bool Active = false;  // bought
  std::int32_t CoinPrice = 0;
  std::int32_t RubyPrice = 0;
  std::int16_t GemsLevel = 0;
  QC_RECORD_FIELDS(QC_R(SlotId), QC_R(SlotName), QC_R(Active), QC_R(CoinPrice), QC_R(RubyPrice),
                   QC_R(GemsLevel))
};

struct GemsSlotDetail {
  QC_RECORD(GemsSlotDetail, 50)
  std::int16_t SlotLevel = 0;  // the position, from 1
  std::int16_t GemsId = 0;
  std::uint8_t SlotType = 0;
  std::int16_t Total = 0;
  std::int16_t Level = 0;
  std::int16_t State = 0;  // 0 locked, 1 can be unlocked, 2 open and empty, 3 holds a gem
  std::int32_t CoinPrice = 0;
  std::int32_t RubyPrice = 0;  // of unlocking it
  std::int32_t UpgradePrice = 0;
  std::uint8_t ItemType = 0;
  QC_RECORD_FIELDS(QC_R(SlotLevel), QC_R(GemsId), QC_R(SlotType), QC_R(Total), QC_R(Level), QC_R(State),
                   QC_R(CoinPrice), QC_R(RubyPrice), QC_R(UpgradePrice), QC_R(ItemType))
};

struct ReceiveItem {
  QC_RECORD(ReceiveItem, 55)
  std::int32_t ItemId = 0;
  wire::Text ItemName;
  std::int32_t Amount = 0;
  std::uint8_t Cate = 0;
  std::uint8_t ItemType = 0;
  std::uint8_t Level = 0;
  std::uint8_t SlotType = 0;
  wire::Text Description;
  std::int16_t CharacterId = 0;
  std::int32_t DayExpirce = 0;
  QC_RECORD_FIELDS(QC_R(ItemId), QC_R(ItemName), QC_R(Amount), QC_R(Cate), QC_R(ItemType), QC_R(Level),
                   QC_R(SlotType), QC_R(Description), QC_R(CharacterId), QC_R(DayExpirce))
};

}  // namespace GameProtocol::IVT
