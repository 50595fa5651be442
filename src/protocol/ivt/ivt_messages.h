/*
 * Declares ten request and response pairs for the bag and the gem pages, with QC_FIELDS tying each
 * member to its key. SlotId names a page and SlotLevel a position on it, and most gem requests are
 * addressed by one or both. The usual path runs from the page list (IVT1) to one page's positions
 * (IVT2), whose states and prices inform the buying, unlocking, upgrading and equipping requests.
 * Most of those answer with ruby and coin figures and not with the changed page.
 */
#pragma once
// The inventory (list, use, sell) and the gem pages: the list, one page's
// positions, buying a page, unlocking a position, upgrading, equipping,
// renaming and the merge preview. Class names carry no run code.
#include "network/wire/message_base.h"
#include "protocol/ivt/ivt_records.h"

namespace GameProtocol::IVT {

using Protocol::RequestBase;
using Protocol::ResponseBase;

struct GetInventoriesRequest : RequestBase {
  // CateId decides which other members count. Its default 0 is a real category, so a request left
  // untouched asks for gems fitting position 0 of page 0, not for the first tab; that needs -1.
  QC_MESSAGE(GetInventoriesRequest, RequestBase, 83, "IVT0")
  std::int16_t CateId = 0;       // a ShopCate; -1 for the first tab
  std::int16_t SlotLevel = 0;    // with category 0, the position to fit
  std::int16_t SlotId = 0;       // with category 0, the page (an int16 here)
  std::int16_t CharacterId = 0;  // with category 3, whose cards
  QC_FIELDS(QC_F(20, CateId), QC_F(39, SlotLevel), QC_F(26, SlotId), QC_F(12, CharacterId))
};

struct GetInventoriesResponse : ResponseBase {
  QC_MESSAGE(GetInventoriesResponse, ResponseBase, 83, "IVT0")
  wire::Array<ItemInventory> Inventories;
  QC_FIELDS(QC_F(24, Inventories))
};

struct GetGemsSlotRequest : RequestBase {
  QC_MESSAGE(GetGemsSlotRequest, RequestBase, 82, "IVT1")
};

struct GetGemsSlotResponse : ResponseBase {
  QC_MESSAGE(GetGemsSlotResponse, ResponseBase, 82, "IVT1")
  wire::Array<GemsSlot> GemsSlots;
  QC_FIELDS(QC_F(25, GemsSlots))
};

struct GetGemsSlotDetailRequest : RequestBase {
  // SlotId is a uint8 under key 26, while IVT0 sends the page as an int16 under the same key. Keep
  // each width as declared.
  QC_MESSAGE(GetGemsSlotDetailRequest, RequestBase, 81, "IVT2")
  std::uint8_t SlotId = 0;
  QC_FIELDS(QC_F(26, SlotId))
};

struct GetGemsSlotDetailResponse : ResponseBase {
  QC_MESSAGE(GetGemsSlotDetailResponse, ResponseBase, 81, "IVT2")
  wire::Array<GemsSlotDetail> GemsSlotDetails;
  std::int16_t GemsLevel = 0;
  float Hp = 0;
  float Damage = 0;
  float Defense = 0;
  // The split between plain values and percentages rests on declaration order, so a member
  // inserted below this point would read as a percentage. AttackRange also breaks the run of keys:
  // 28 to 32, then 43.
  float AttackRate = 0;  // percent bonuses from here on
  float Speed = 0;
  float AttackRange = 0;
  QC_FIELDS(QC_F(27, GemsSlotDetails), QC_F(35, GemsLevel), QC_F(28, Hp), QC_F(29, Damage), QC_F(30, Defense),
            QC_F(31, AttackRate), QC_F(32, Speed), QC_F(43, AttackRange))
};

struct BuySlotRequest : RequestBase {
  // The price is in the page's GemsSlot record, CoinPrice for CashType 0 and RubyPrice for 1. Left
  // at its default, CashType means coin.
  QC_MESSAGE(BuySlotRequest, RequestBase, 80, "IVT3")
  std::uint8_t SlotId = 0;
  std::uint8_t CashType = 0;  // 0 coin, 1 ruby
  QC_FIELDS(QC_F(26, SlotId), QC_F(14, CashType))
};

struct BuySlotResponse : ResponseBase {
  QC_MESSAGE(BuySlotResponse, ResponseBase, 80, "IVT3")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  QC_FIELDS(QC_F(33, Ruby), QC_F(34, Coin))
};

// The position travels under key 26, where the other requests carry the page.
struct UnLockSlotLevelRequest : RequestBase {
  QC_MESSAGE(UnLockSlotLevelRequest, RequestBase, 79, "IVT4")
  std::int16_t SlotLevel = 0;
  std::uint8_t CashType = 0;
  QC_FIELDS(QC_F(26, SlotLevel), QC_F(14, CashType))
};

struct UnLockSlotLevelResponse : ResponseBase {
  QC_MESSAGE(UnLockSlotLevelResponse, ResponseBase, 79, "IVT4")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  QC_FIELDS(QC_F(33, Ruby), QC_F(34, Coin))
};

struct UpgradeGemsRequest : RequestBase {
  // No CashType here, unlike buying and unlocking: the sender names only the page and the
  // position. GetItemUpgradeRequest takes the same two members under the same keys to preview the
  // result.
  QC_MESSAGE(UpgradeGemsRequest, RequestBase, 78, "IVT5")
  std::uint8_t SlotId = 0;
  std::int16_t SlotLevel = 0;
  QC_FIELDS(QC_F(26, SlotId), QC_F(39, SlotLevel))
};

struct UpgradeGemsResponse : ResponseBase {
  // Says nothing about the resulting gem; the page's positions are carried by IVT2.
  QC_MESSAGE(UpgradeGemsResponse, ResponseBase, 78, "IVT5")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  QC_FIELDS(QC_F(33, Ruby), QC_F(34, Coin))
};

// InvId 0 takes the gem at SlotLevel out; SlotLevel 0 with InvId 0 empties the page.
struct EquipGemsRequest : RequestBase {
  QC_MESSAGE(EquipGemsRequest, RequestBase, 77, "IVT6")
  std::uint8_t SlotId = 0;
  // Positions count from 1, which leaves 0 free as a marker. With SlotId 2, SlotLevel 3 and InvId
  // 0 the gem at position 3 comes out; with SlotLevel 0 as well, page 2 is emptied. Since both
  // default to 0, a request with just SlotId filled in is a command to empty that page.
  std::int16_t SlotLevel = 0;
  std::int32_t InvId = 0;
  QC_FIELDS(QC_F(26, SlotId), QC_F(39, SlotLevel), QC_F(40, InvId))
};

struct EquipGemsResponse : ResponseBase {
  // Adds no fields, so whatever it reports comes from ResponseBase.
  QC_MESSAGE(EquipGemsResponse, ResponseBase, 77, "IVT6")
};

struct UseItemRequest : RequestBase {
  QC_MESSAGE(UseItemRequest, RequestBase, 157, "IVT7")
  std::int32_t InvId = 0;
  // An int16, whereas ItemInventory::Total is an int32. One request covers at most 32767 pieces,
  // so a stack of 40000 takes two.
  std::int16_t Amount = 0;
  // The default is use, so selling has to be set explicitly. An entry whose ScrapPrice is 0 cannot
  // be sold.
  std::uint8_t Action = 0;  // 0 use, 1 sell
  QC_FIELDS(QC_F(40, InvId), QC_F(23, Amount), QC_F(41, Action))
};

struct UseItemResponse : ResponseBase {
  // The one response here with a Gems figure next to Ruby and Coin, and its key 52 lies far from
  // their 33 and 34.
  QC_MESSAGE(UseItemResponse, ResponseBase, 157, "IVT7")
  std::int64_t Ruby = 0;
  std::int64_t Coin = 0;
  std::int64_t Gems = 0;
  wire::Array<ReceiveItem> ReceiveItems;
  QC_FIELDS(QC_F(33, Ruby), QC_F(34, Coin), QC_F(52, Gems), QC_F(42, ReceiveItems))
};

struct ChangeGemsSlotNameRequest : RequestBase {
  // SlotId picks the page to rename; SlotName is the text that GemsSlot carries in the page list.
  QC_MESSAGE(ChangeGemsSlotNameRequest, RequestBase, 67, "IVT8")
  std::uint8_t SlotId = 0;
  wire::Text SlotName;
  QC_FIELDS(QC_F(26, SlotId), QC_F(38, SlotName))
};

struct ChangeGemsSlotNameResponse : ResponseBase {
  QC_MESSAGE(ChangeGemsSlotNameResponse, ResponseBase, 67, "IVT8")
};

struct GetItemUpgradeRequest : RequestBase {
  QC_MESSAGE(GetItemUpgradeRequest, RequestBase, 61, "IVT9")
  std::uint8_t SlotId = 0;
  std::int16_t SlotLevel = 0;
  QC_FIELDS(QC_F(26, SlotId), QC_F(39, SlotLevel))
};

struct GetItemUpgradeResponse : ResponseBase {
  QC_MESSAGE(GetItemUpgradeResponse, ResponseBase, 61, "IVT9")
  wire::Text CurrentItemName;
  float CurrentAmount = 0;
  wire::Text UpgradeItemName;
  float UpgradeAmount = 0;
  // A float here, but an int32 in ItemInventory and GemsSlotDetail. A 32-bit float holds whole
  // numbers exactly up to 16777216; above that, a comparison with the integer price can be off.
  float UpgradePrice = 0;
  std::uint8_t ItemType = 0;
  std::uint8_t Level = 0;  // of the gem a merge gives
  std::uint8_t SlotType = 0;
  std::uint8_t ShopCate = 0;
  std::int32_t UpgradeItemId = 0;
  QC_FIELDS(QC_F(44, CurrentItemName), QC_F(45, CurrentAmount), QC_F(46, UpgradeItemName),
            QC_F(47, UpgradeAmount), QC_F(48, UpgradePrice), QC_F(49, ItemType), QC_F(21, Level),
            QC_F(50, SlotType), QC_F(51, ShopCate), QC_F(53, UpgradeItemId))
};

}  // namespace GameProtocol::IVT
