/*
 * Defines the inventory and gem page types and lists them in one catalogue. Records and messages
 * share the single namespace GameProtocol::IVT, so one kNamespace constant covers them all.
 * CatalogueFamily then collects the address of every type's descriptor, messages in one list and
 * records in the other, and hands out a reference to the result.
 */
#include "protocol/ivt/ivt_messages.h"
#include "protocol/ivt/ivt_records.h"

#include "network/wire/message_codec.h"
#include "protocol/common/family.h"

namespace GameProtocol::IVT {
namespace {
// The unnamed namespace gives the constant internal linkage, so other source files can define
// their own kNamespace without a clash at link time.
constexpr std::string_view kNamespace = "GameProtocol.IVT";
}  // namespace

// The four records are the element types of the arrays in the responses below: ItemInventory in
// IVT0, GemsSlot in IVT1, GemsSlotDetail in IVT2 and ReceiveItem in IVT7.
QC_DEFINE_RECORD(ItemInventory)
QC_DEFINE_RECORD(GemsSlot)
QC_DEFINE_RECORD(GemsSlotDetail)
QC_DEFINE_RECORD(ReceiveItem)
QC_DEFINE_MESSAGE(GetInventoriesRequest)
QC_DEFINE_MESSAGE(GetInventoriesResponse)
QC_DEFINE_MESSAGE(GetGemsSlotRequest)
QC_DEFINE_MESSAGE(GetGemsSlotResponse)
QC_DEFINE_MESSAGE(GetGemsSlotDetailRequest)
QC_DEFINE_MESSAGE(GetGemsSlotDetailResponse)
QC_DEFINE_MESSAGE(BuySlotRequest)
QC_DEFINE_MESSAGE(BuySlotResponse)
QC_DEFINE_MESSAGE(UnLockSlotLevelRequest)
QC_DEFINE_MESSAGE(UnLockSlotLevelResponse)
QC_DEFINE_MESSAGE(UpgradeGemsRequest)
QC_DEFINE_MESSAGE(UpgradeGemsResponse)
QC_DEFINE_MESSAGE(EquipGemsRequest)
QC_DEFINE_MESSAGE(EquipGemsResponse)
QC_DEFINE_MESSAGE(UseItemRequest)
QC_DEFINE_MESSAGE(UseItemResponse)
QC_DEFINE_MESSAGE(ChangeGemsSlotNameRequest)
QC_DEFINE_MESSAGE(ChangeGemsSlotNameResponse)
QC_DEFINE_MESSAGE(GetItemUpgradeRequest)
QC_DEFINE_MESSAGE(GetItemUpgradeResponse)
}  // namespace GameProtocol::IVT

namespace GameProtocol::IVT {

// Has the same name as the function in the GUI namespace, so callers need to qualify it.
const protocol::Family& CatalogueFamily() {
  // A function-local static, created on the first call and kept until the program exits, which is
  // why returning a reference is valid. It stores pointers, so the descriptors must live at least
  // as long. The 20 messages are ten request and response pairs in tag order, IVT0 to IVT9; a new
  // pair has to be added here as well as defined above.
  static const protocol::Family family{"IVT",
                                       {&GetInventoriesRequest::Describe(),
                                        &GetInventoriesResponse::Describe(),
                                        &GetGemsSlotRequest::Describe(),
                                        &GetGemsSlotResponse::Describe(),
                                        &GetGemsSlotDetailRequest::Describe(),
                                        &GetGemsSlotDetailResponse::Describe(),
                                        &BuySlotRequest::Describe(),
                                        &BuySlotResponse::Describe(),
                                        &UnLockSlotLevelRequest::Describe(),
                                        &UnLockSlotLevelResponse::Describe(),
                                        &UpgradeGemsRequest::Describe(),
                                        &UpgradeGemsResponse::Describe(),
                                        &EquipGemsRequest::Describe(),
                                        &EquipGemsResponse::Describe(),
                                        &UseItemRequest::Describe(),
                                        &UseItemResponse::Describe(),
                                        &ChangeGemsSlotNameRequest::Describe(),
                                        &ChangeGemsSlotNameResponse::Describe(),
                                        &GetItemUpgradeRequest::Describe(),
                                        &GetItemUpgradeResponse::Describe()},
                                       {&ItemInventory::Describe(), &GemsSlot::Describe(),
                                        &GemsSlotDetail::Describe(), &ReceiveItem::Describe()}};
  return family;
}

}  // namespace GameProtocol::IVT
